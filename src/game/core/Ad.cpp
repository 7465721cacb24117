/*
 * Turns watched advertisements into rewards and spaces out the interstitials. ShowRewardedVideo
 * notes in reward_type what the video pays for, the service plays it, and OnFinish later has
 * AdFinishDo read that note back and grant it. Both kinds of advertisement write insterAdTime0, so
 * a rewarded video also holds back the next interstitial. SetServiceFactory has to run before
 * Create, which builds the client once and returns early while it exists.
 */
#include "game/core/Ad.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/core/Game.h"
#include "game/core/Rms.h"
#include "game/core/Tool.h"
#include "game/screens/Chapter.h"

namespace game {

using engine::Log;

namespace {

// Until the app plugs in a real one: never has an advertisement.
class NoAds : public AdService {
public:
    void Initialize(const std::string&, bool) override {}
    void SetListener(AdListener*) override {}
    bool IsReady(const std::string&) override { return false; }
    void Show(const std::string&) override {}
};

std::unique_ptr<AdService> (*g_factory)() = nullptr;
// Owns the client that Create makes; Ad::instance is only a plain pointer to it.
std::unique_ptr<Ad> g_client;

float Now() {
    auto* e = engine::Engine::Current();
    return e ? static_cast<float>(e->GetClock().Time()) : 0.0f;
}

}  // namespace

Ad* Ad::instance = nullptr;
std::string Ad::reward_type;
float Ad::insterAdTime0 = 0;
engine::NodeRef Ad::ad_icon;

Ad::Ad(std::unique_ptr<AdService> service) : service_(std::move(service)) {
    instance = this;
    Log::Write("new ad");
    service_->Initialize(android_id, false);
    service_->SetListener(this);
}

Ad::~Ad() {
    // Clears the pointer only if it is still this object's, so that a client made later stays
    // reachable.
    if (instance == this) instance = nullptr;
}

void Ad::SetServiceFactory(std::unique_ptr<AdService> (*factory)()) {
    g_factory = factory;
}

void Ad::Create() {
    if (g_client) return;
    g_client = std::make_unique<Ad>(g_factory ? g_factory() : std::make_unique<NoAds>());
}

bool Ad::AdReady() {
    if (!instance) {
        Log::Write("ad no new");
        return false;
    }
    const bool ready = instance->service_->IsReady(rewardAd_id);
    Log::Line("ad ready=", engine::BoolText(ready));
    return ready;
}

bool Ad::ShowRewardedVideo(const std::string& type) {
    // Set before the demo branch because AdFinishDo reads it. In a demo the reward is granted
    // before this method returns; otherwise true only means that the service was asked to show.
    reward_type = type;
    if (Game::demo) {
        AdFinishDo();
        return true;
    }
    if (!AdReady()) return false;
    instance->service_->Show(rewardAd_id);
    insterAdTime0 = Now();
    Log::Write("show reward_ad");
    return true;
}

bool Ad::ShowInster(float de_time) {
    // A demo never shows an advertisement, interstitials included.
    if (Game::demo) return false;
    const float now = Now();
    // insterAdTime0 starts at 0, so a request at 100 s is refused (100 < 180). After a video shown
    // at 200 s the next interstitial can come from 380 s on.
    if (now - insterAdTime0 < insterAdTime_inv) return false;
    if (!instance || !instance->service_->IsReady(inster_id)) return false;
    Tool::Delay_do(
        [now] {
            // The client may have been reset during the delay.
            if (!instance) return;
            instance->service_->Show(inster_id);
            insterAdTime0 = now;
            Log::Write("show inster_ad");
        },
        de_time);
    return true;
}

void Ad::OnFinish(const std::string& placement, ShowResult result) {
    // An interstitial also ends here, and earns nothing.
    if (placement != rewardAd_id) {
        Log::Line("not reward ad=", placement);
        return;
    }
    if (result != ShowResult::Finished) return;
    Log::Line("reward do-----", reward_type);
    AdFinishDo();
}

// "color-3" splits into kind "color" and item 3. "pass" has no dash, so the whole string is the
// kind and item stays 0. "color-" and "color-3x" are logged and grant nothing, because the number
// must fill the rest of the string.
void Ad::AdFinishDo() {
    const size_t dash = reward_type.find('-');
    const std::string kind = reward_type.substr(0, dash);
    int item = 0;
    if (dash != std::string::npos) {
        const char* first = reward_type.data() + dash + 1;
        const char* last = reward_type.data() + reward_type.size();
        if (auto [p, ec] = std::from_chars(first, last, item); ec != std::errc() || p != last) {
            Log::Line("err: reward ", reward_type);
            return;
        }
    }
    if (kind == "tips") {
        Tool::LoadScene("Tip" + std::to_string(Chapter::GetSenceNob_current()), 0.2f);
    } else if (kind == "pass") {
        Rms::OpenNextLevel();
        Chapter::ToNextScene();
    } else if (kind == "color") {
        // '0' is the mark that Rms::GetAdOpen takes as unlocked.
        Rms::SetAdOpen(Rms::DRAW_COLOR_INFO_KEY, item, '0');
    } else if (kind == "size") {
        Rms::SetAdOpen(Rms::DRAW_SIZE_INFO_KEY, item, '0');
    } else if (kind == "draw") {
        Rms::SetAdOpen(Rms::NEW_DRAW_INFO_KEY, item, '0');
    }
    if (engine::Node* icon = ad_icon.Get()) {
        Game::RemoveObj(icon);
        Log::Write("remove icon");
        ad_icon = {};
    }
}

void Ad::ResetStatics() {
    // The factory is kept, so a later Create uses the same kind of service.
    g_client.reset();
    instance = nullptr;
    reward_type.clear();
    insterAdTime0 = 0;
    ad_icon = {};
}

}  // namespace game
