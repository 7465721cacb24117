// The scripted pointer and keys of --input FILE: any text is refused with a line number or read in order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    std::string err;
    auto s =
        engine::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", err);
    if (!s) {
        if (err.empty()) __builtin_trap();
        return 0;
    }
    // Taken as the game clock runs: every event once, in order of time.
    size_t taken = 0;
    double last = -1;
    for (double t = 0; t < 30 && !s->Done(); t += 1.0 / 60.0)
        for (const auto& ev : s->TakeDue(t)) {
            if (ev.time < last) __builtin_trap();
            last = ev.time;
            ++taken;
        }
    for (const auto& ev : s->TakeDue(1e300)) {
        if (ev.time < last) __builtin_trap();
        last = ev.time;
        ++taken;
    }
    if (taken != s->Events().size()) __builtin_trap();
    return 0;
}
