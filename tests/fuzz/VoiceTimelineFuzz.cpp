// The voice timeline of --voice FILE: any text is refused with a line number or played without fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/audio/VoiceTimeline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    std::string err;
    auto t = engine::VoiceTimeline::Parse(std::string_view(reinterpret_cast<const char*>(data), size), err);
    if (!t) {
        if (err.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    if (!t->Open("", 16000, err)) return 0;
    // The first seconds and a stretch past the last point, as the microphone would ask for them.
    std::vector<float> out(4096);
    for (int64_t first = 0; first < 16000 * 3; first += static_cast<int64_t>(out.size()))
        t->Generate(first, out);
    if (!t->Points().empty()) {
        const double last = t->Points().back().time;
        if (last < 1e6) t->Generate(static_cast<int64_t>(last * 16000), out);
        (void)t->LoudnessAt(last);
    }
    return 0;
}
