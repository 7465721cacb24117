/*
 * Reads the keys once and fills the whole batch with one loudness: scream goes before shout, and
 * shout before speak.
 */
#include "engine/audio/KeyboardVoice.h"

namespace engine {

void KeyboardVoice::Generate(int64_t first, std::span<float> out) {
    const VoiceKeysHeld held = keys_ ? keys_() : VoiceKeysHeld{};
    float loud = held.speak ? levels_.speak : 0.0f;
    if (held.shout) loud = levels_.shout;
    // At level 0 a held scream leaves speak or shout standing.
    if (held.scream && levels_.scream > 0) loud = levels_.scream;
    for (size_t k = 0; k < out.size(); ++k) out[k] = LoudnessSample(loud, first + static_cast<int64_t>(k));
}

}  // namespace engine
