#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/ui/ClickListener.h"

namespace game {

// The ending after the last level: three picture groups slide in and their characters speak, the groups
// slide out, closing lines fade in and out, the icon pops and the last lines stay. Then a button leads
// back to the main menu. The behaviour sits on the node that holds the ending's pieces.
class EndFlash : public engine::Behaviour, public engine::ClickListener {
public:
    // Fades tr's text or sprite in over 0.5 s and, when t > 0, out again t seconds later. Returns how long
    // that takes (1 + t; 0 for a text that stays).
    float FadeShowFont(engine::Node* tr, float t);
    // Fades the children of parent in and out one after another; with end_show the last one stays.
    engine::Routine FadeShowFonts(engine::NodeRef parent, float t, bool end_show);
    void OnButtonClick(engine::Node* button) override;

protected:
    void Start() override;

private:
    engine::Routine Flash();
    engine::Routine ShowSaids(engine::NodeRef parent, float t);
    engine::Node* Part(const char* path) const;

    engine::NodeRef objs_tr;
};

}  // namespace game
