#pragma once

#include <string>

namespace game {

enum class ShowResult { Finished, Skipped, Failed };

// What the advertisement client hears from the service.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnReady(const std::string& placement) { (void)placement; }
    virtual void OnError(const std::string& message) { (void)message; }
    virtual void OnStart(const std::string& placement) { (void)placement; }
    virtual void OnFinish(const std::string& placement, ShowResult result) = 0;
};

// The advertisement service the client talks to: initialise, listen, ask readiness, show.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void SetListener(AdListener* listener) = 0;
    virtual bool IsReady(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;
};

}  // namespace game
