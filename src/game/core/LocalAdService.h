#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/AdService.h"

namespace game {

// How the local advertisements behave; --ads picks it for tests and demonstrations.
//   Ready: ready after a short load, watched to the end unless closed.  Never: never ready.
//   Skip: the card opens and the viewer closes it early.  Fail: ready, but showing fails.
enum class AdMode { Ready, Never, Skip, Fail };

// The game's own advertisement service, with no network. Both placements become ready a moment after
// start-up and again after every showing. A shown advertisement is a full-screen card over the game
// ("objs/ad_card") with a countdown; the game stands still under it. When the countdown runs out the card
// closes and reports "finished"; its close button, pressed before that, reports "skipped". All waits are
// on the game clock without its time scale, so a paused or slowed level still gets its advertisement.
class LocalAdService : public AdService {
public:
    static constexpr float kLoadSeconds = 1;
    static constexpr float kShowSeconds = 5;
    // Skip mode: how long the viewer watches before closing the card.
    static constexpr float kSkipAfter = 1;

    explicit LocalAdService(AdMode mode = AdMode::Ready);
    ~LocalAdService() override;
    LocalAdService(const LocalAdService&) = delete;
    LocalAdService& operator=(const LocalAdService&) = delete;

    static std::optional<AdMode> ParseMode(std::string_view text);
    // The mode of the services Make creates; the app sets it from the command line before start-up.
    static void SetDefaultMode(AdMode mode);
    static AdMode DefaultMode();
    static std::unique_ptr<AdService> Make();

    void Initialize(const std::string& gameId, bool testMode) override;
    void SetListener(AdListener* listener) override;
    bool IsReady(const std::string& placement) override;
    void Show(const std::string& placement) override;

    AdMode Mode() const;
    bool Showing() const;
    // What the card's close button does: ends the advertisement, "skipped" unless it ran to the end.
    void Close();

private:
    struct State;
    // Shared with the tweens and the card's button, which hold it weakly: the service may go first.
    std::shared_ptr<State> state_;
};

}  // namespace game
