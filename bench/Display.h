#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace bench {

// The X display the runs in a window use: the one DISPLAY names, or, with none, an Xvfb started here with
// a cookie of its own (it stops with this object). The runs inherit it through DISPLAY and XAUTHORITY.
class Display {
public:
    // Null, with the reason in err, when there is no display and Xvfb can't be started.
    static std::unique_ptr<Display> Ensure(std::string& err);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // For the page: "Xvfb :1, started by the bench" or "the display :0".
    const std::string& Describe() const { return about_; }

private:
    Display() = default;
    pid_t server_ = 0;
    std::string authFile_, about_;
};

}  // namespace bench
