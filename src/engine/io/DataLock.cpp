#include "engine/io/DataLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataLock::DataLock(const std::string& dataDir) {
    const std::string path = dataDir + "/" + std::string(kFileName);
    // Read access is all a lock needs, so a lock file another user's run made (readable by all) still
    // does its work.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd_ < 0) {
        reason_ = "can't open " + path + ": " + std::strerror(errno);
        return;
    }
    int rc;
    do rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        state_ = State::Held;
        return;
    }
    const int err = errno;
    state_ = err == EWOULDBLOCK ? State::Busy : State::Unavailable;
    reason_ = err == EWOULDBLOCK ? "another process holds " + path
                                 : "can't lock " + path + ": " + std::strerror(err);
    ::close(fd_);
    fd_ = -1;
}

DataLock::~DataLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
