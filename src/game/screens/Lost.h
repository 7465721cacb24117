#pragma once

#include "engine/core/Node.h"
#include "game/screens/End.h"

namespace game {

// The lose screen: the losing face and line, a retry whose caption a level may set, and after enough
// losses in a row a hint and a skip, each paid with a rewarded video. The one place that tries an
// interstitial advertisement.
class Lost : public End {
public:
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
