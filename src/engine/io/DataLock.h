#pragma once

#include <string>
#include <string_view>

namespace engine {

// Keeps a second copy of the game off a data folder while this one runs there: each would save its own
// copy of the records over the other's. An advisory lock on a file in the folder, held open for the run;
// the system lets go of it when the process ends, however it ends, so a crash or a kill leaves nothing
// that stops the next start.
class DataLock {
public:
    static constexpr std::string_view kFileName = "shouty.lock";

    enum class State {
        Held,         // this run has the folder to itself
        Busy,         // another process holds it
        Unavailable,  // no lock could be made: a missing or read-only folder, or something odd in its place
    };

    // Tries once, at once; never waits for another copy.
    explicit DataLock(const std::string& dataDir);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

    State GetState() const { return state_; }
    // Why it is not held.
    const std::string& Reason() const { return reason_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string reason_;
};

}  // namespace engine
