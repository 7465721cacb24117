#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/ui/ClickListener.h"

namespace game {

// What the win and lose screens share: the level's last line in "Canvas/str" (shown once), the hero's
// face for the outcome, and the "back" and "redo" buttons. Every button names this node as its target.
class End : public engine::Behaviour, public engine::ClickListener {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kCanvas{"Canvas"};
    static constexpr engine::NodePath kStr{"Canvas/str"};
    static constexpr engine::NodePath kNeeds[] = {kCanvas, kStr};

    void ButtonDown(engine::Node* tr);
    void OnButtonClick(engine::Node* button) override { ButtonDown(button); }

protected:
    void Start() override;
    void SetImg(bool win);
    // The buttons of one screen beyond "back" and "redo".
    virtual void OnButton(engine::Node* tr) { (void)tr; }

    engine::NodeRef cav;
};

}  // namespace game
