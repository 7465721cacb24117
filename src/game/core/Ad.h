#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "game/core/AdService.h"

namespace game {

// The game's advertisement client: rewarded videos that pay for hints, skips and paint unlocks, and the
// interstitial tried on the lose screen at most every 180 s. In demo mode every reward is granted at once.
class Ad : public AdListener {
public:
    static constexpr const char* rewardAd_id = "rewardedVideo";
    static constexpr const char* inster_id = "video";
    static constexpr float insterAdTime_inv = 180;

    static Ad* instance;
    static std::string reward_type;
    static float insterAdTime0;
    static engine::NodeRef ad_icon;

    std::string android_id = "3561287";
    std::string ios_id = "3561286";

    explicit Ad(std::unique_ptr<AdService> service);
    ~Ad() override;

    // The one client, over the service the app chose (set before start-up by the app; a service that is
    // never ready otherwise).
    static void Create();
    static void SetServiceFactory(std::unique_ptr<AdService> (*factory)());

    static bool AdReady();
    static bool ShowRewardedVideo(const std::string& type);
    static bool ShowInster(float de_time);

    void OnFinish(const std::string& placement, ShowResult result) override;
    AdService& Service() { return *service_; }

    static void ResetStatics();

private:
    static void AdFinishDo();
    std::unique_ptr<AdService> service_;
};

}  // namespace game
