#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/screens/End.h"

namespace game {

// The lose screen: the losing face and line, a retry whose caption a level may set, and after enough
// losses in a row a hint and a skip, each paid with a rewarded video. The one place that tries an
// interstitial advertisement.
class Lost : public End {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kImg{"Canvas/img"};
    static constexpr engine::NodePath kBack{"Canvas/back"};
    static constexpr engine::NodePath kRedoText{"Canvas/bts/redo/Text"};
    static constexpr engine::NodePath kTips{"Canvas/bts/tips"};
    static constexpr engine::NodePath kPass{"Canvas/bts/pass"};
    static constexpr engine::NodePath kTipsIcon{"Canvas/bts/tips/ad_icon"};
    static constexpr engine::NodePath kPassIcon{"Canvas/bts/pass/ad_icon"};
    static constexpr engine::NodePath kAdBar{"Canvas/ad_bar"};
    static constexpr engine::NodePath kNote{"Canvas/note"};
    static constexpr engine::NodePath kNeeds[] = {kImg,      kBack,  kRedoText, kTipsIcon,
                                                  kPassIcon, kAdBar, kNote};

    // Losses in a row before the hint and the skip show, for a level's scene number.
    static int TipsThreshold(int sceneNo);
    static int PassThreshold(int sceneNo);

protected:
    void Start() override;
    void OnButton(engine::Node* tr) override;

private:
    void ShowNote(const char* text);

    engine::NodeRef tips_tr;
};

}  // namespace game
