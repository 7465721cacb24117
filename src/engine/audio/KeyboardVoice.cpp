#include "engine/audio/KeyboardVoice.h"

namespace engine {

void KeyboardVoice::Generate(int64_t first, std::span<float> out) {
    const auto [speak, shout] = keys_ ? keys_() : std::pair<bool, bool>{false, false};
    const float loud = shout ? levels_.shout : speak ? levels_.speak : 0.0f;
    for (size_t k = 0; k < out.size(); ++k) out[k] = LoudnessSample(loud, first + static_cast<int64_t>(k));
}

}  // namespace engine
