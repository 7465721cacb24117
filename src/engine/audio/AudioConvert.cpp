#include "engine/audio/AudioConvert.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

struct StreamFree {
    void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};
struct WavFree {
    void operator()(Uint8* p) const { SDL_FreeWAV(p); }
};

bool Convert(SDL_AudioFormat format, int inChannels, int inRate, const void* data, size_t bytes, int channels,
             int rate, std::vector<float>& out, std::string& err) {
    std::unique_ptr<SDL_AudioStream, StreamFree> s(SDL_NewAudioStream(
        format, static_cast<Uint8>(inChannels), inRate, AUDIO_F32SYS, static_cast<Uint8>(channels), rate));
    if (!s) return err = std::string("unsupported sample format: ") + SDL_GetError(), false;
    // The stream takes an int length; feed large inputs in pieces.
    constexpr size_t kPiece = size_t{1} << 24;
    const auto* p = static_cast<const Uint8*>(data);
    for (size_t done = 0; done < bytes;) {
        const size_t n = std::min(kPiece, bytes - done);
        if (SDL_AudioStreamPut(s.get(), p + done, static_cast<int>(n)) != 0)
            return err = std::string("conversion failed: ") + SDL_GetError(), false;
        done += n;
    }
    // This SDL's resampler keeps back its last few hundred frames even when flushed: feed silence after the
    // sound and cut the output to its true length.
    const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8 * inChannels);
    const size_t inFrames = frameBytes ? bytes / frameBytes : 0;
    if (inRate != rate) {
        // WAV's only unsigned format is 8-bit, whose silence is 0x80.
        std::vector<Uint8> tail(frameBytes * 4096, format == AUDIO_U8 ? 0x80 : 0);
        SDL_AudioStreamPut(s.get(), tail.data(), static_cast<int>(tail.size()));
    }
    if (SDL_AudioStreamFlush(s.get()) != 0)
        return err = std::string("conversion failed: ") + SDL_GetError(), false;
    out.clear();
    std::vector<float> chunk(8192);
    for (;;) {
        const int got =
            SDL_AudioStreamGet(s.get(), chunk.data(), static_cast<int>(chunk.size() * sizeof(float)));
        if (got < 0) return err = std::string("conversion failed: ") + SDL_GetError(), false;
        if (got == 0) break;
        out.insert(out.end(), chunk.begin(), chunk.begin() + got / static_cast<int>(sizeof(float)));
    }
    const auto frames =
        static_cast<size_t>(std::llround(static_cast<double>(inFrames) * rate / static_cast<double>(inRate)));
    out.resize(frames * static_cast<size_t>(channels), 0.0f);
    return true;
}

}  // namespace

bool LoadWavAsFloat(const std::string& file, int channels, int rate, std::vector<float>& out,
                    std::string& err) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return err = "can't open " + file, false;
    SDL_AudioSpec spec{};
    Uint8* raw = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &raw, &len))
        return err = file + ": not a readable WAV: " + SDL_GetError(), false;
    std::unique_ptr<Uint8, WavFree> buf(raw);
    if (!Convert(spec.format, spec.channels, spec.freq, buf.get(), len, channels, rate, out, err))
        return err = file + ": " + err, false;
    return true;
}

bool ConvertFloat(const std::vector<float>& in, int inChannels, int inRate, int channels, int rate,
                  std::vector<float>& out, std::string& err) {
    if (inChannels == channels && inRate == rate) return out = in, true;
    return Convert(AUDIO_F32SYS, inChannels, inRate, in.data(), in.size() * sizeof(float), channels, rate,
                   out, err);
}

}  // namespace engine
