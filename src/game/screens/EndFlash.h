#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/ui/ClickListener.h"

namespace game {

// The ending after the last level: three picture groups slide in and their characters speak, the groups
// slide out, closing lines fade in and out, the icon pops and the last lines stay. Then a button leads
// back to the main menu. The behaviour sits on the node that holds the ending's pieces.
class EndFlash : public engine::Behaviour, public engine::ClickListener {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kBc0{"./bc0"};
    static constexpr engine::NodePath kBc1{"./bc1"};
    static constexpr engine::NodePath kBc2{"./bc2"};
    static constexpr engine::NodePath kText0{"./text0"};
    static constexpr engine::NodePath kBc0Man{"./bc0/man"};
    static constexpr engine::NodePath kBc0Saids{"./bc0/saids"};
    static constexpr engine::NodePath kBc0Said1{"./bc0/said1"};
    static constexpr engine::NodePath kBc1Said{"./bc1/said"};
    static constexpr engine::NodePath kBc2Saids{"./bc2/saids"};
    static constexpr engine::NodePath kEndTexts{"./endTexts"};
    static constexpr engine::NodePath kIcon{"./icon"};
    static constexpr engine::NodePath kText1{"./text1"};
    static constexpr engine::NodePath kText2{"./text2"};
    static constexpr engine::NodePath kBack{"Canvas/back"};
    static constexpr engine::NodePath kNeeds[] = {
        kText0, kBc0Man, kBc0Saids, kBc0Said1, kBc1Said, kBc2Saids, kEndTexts, kIcon, kText1, kText2, kBack};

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

    engine::NodeRef objs_tr;
};

}  // namespace game
