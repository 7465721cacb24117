/*
 * Turns WAV files and float buffers into interleaved float32 at a wanted rate and channel count,
 * using SDL's audio stream. LoadWavAsFloat reads the file, checks its format chunk, lets SDL
 * decode it, checks the length and passes the samples to Convert. ConvertFloat goes to Convert
 * directly, or just copies when nothing changes. The checks come before the costly steps they
 * guard, so that order matters.
 */
#include "engine/audio/AudioConvert.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/io/Files.h"

namespace engine {
namespace {

// Lets every early return in Convert free the stream.
struct StreamFree {
    void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};
struct WavFree {
    void operator()(Uint8* p) const { SDL_FreeWAV(p); }
};

// Replaces the contents of out. The rates must not be 0, as the output length is found by dividing
// by inRate.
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
    // Whole input frames: 16-bit stereo has 4 bytes to a frame, so 4000 bytes are 1000 frames.
    // This counts the sound alone, without the silence added below.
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
        // SDL counts in bytes here, so got is divided by the size of a float before it is used as
        // a sample count.
        const int got =
            SDL_AudioStreamGet(s.get(), chunk.data(), static_cast<int>(chunk.size() * sizeof(float)));
        if (got < 0) return err = std::string("conversion failed: ") + SDL_GetError(), false;
        if (got == 0) break;
        out.insert(out.end(), chunk.begin(), chunk.begin() + got / static_cast<int>(sizeof(float)));
    }
    // 1000 frames from 48000 Hz to 44100 Hz give 918.75, rounded to 919. The resize then cuts off
    // what the added silence produced, or fills up with zeros if the stream gave less.
    const auto frames =
        static_cast<size_t>(std::llround(static_cast<double>(inFrames) * rate / static_cast<double>(inRate)));
    out.resize(frames * static_cast<size_t>(channels), 0.0f);
    return true;
}

// Goes from the highest byte down: 0x44 0xAC gives 0xAC, then 0xAC44, which is 44100. The caller
// must make sure that all the bytes lie inside b; nothing is checked here.
uint32_t LittleEndian(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<size_t>(i)];
    return v;
}

// What is wrong with the WAV's format chunk for a recording, or "".
std::string WavFormatFault(const std::vector<uint8_t>& b) {
    if (b.size() < 12 || (std::memcmp(b.data(), "RIFF", 4) != 0 && std::memcmp(b.data(), "RF64", 4) != 0) ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return "not a readable WAV: no RIFF/WAVE header";
    // Chunks start after the 12-byte header, each with a 4-byte id and a 4-byte size; the
    // condition makes sure those 8 bytes are there to read.
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = LittleEndian(b, at + 4, 4);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            // The fields read below lie in the first 16 bytes of the chunk's body, so both the
            // stated size and the real file must cover them.
            if (size < 16 || at + 8 + 16 > b.size())
                return "not a readable WAV: its format chunk is cut short";
            const uint32_t channels = LittleEndian(b, at + 10, 2), hz = LittleEndian(b, at + 12, 4);
            if (channels < 1 || channels > kMaxWavChannels)
                return std::to_string(channels) + " channels, where a recording has 1 to " +
                       std::to_string(kMaxWavChannels);
            if (hz < kMinWavRate || hz > kMaxWavRate)
                return "a rate of " + std::to_string(hz) + " Hz, where a recording has " +
                       std::to_string(kMinWavRate) + " to " + std::to_string(kMaxWavRate);
            return {};
        }
        at += 8 + size + (size & 1);
    }
    return "not a readable WAV: no format chunk";
}

}  // namespace

bool LoadWavAsFloat(const std::string& file, int channels, int rate, std::vector<float>& out,
                    std::string& err) {
    auto bytes = Files::ReadAll(file, kMaxWavBytes, &err);
    if (!bytes) return false;
    // Refused before anything is decoded: the resampler's work, and what it makes, grow with the rate
    // ratio, and a 1 Hz header over a few bytes asks for gigabytes.
    if (std::string why = WavFormatFault(*bytes); !why.empty()) return err = file + ": " + why, false;
    // The reader borrows the bytes without copying them, so they must stay alive until SDL has
    // decoded the file.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!rw) return err = "can't read " + file + ": " + SDL_GetError(), false;
    SDL_AudioSpec spec{};
    Uint8* raw = nullptr;
    Uint32 len = 0;
    // The 1 makes SDL close rw whether or not decoding succeeds, so it isn't closed here.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &raw, &len))
        return err = file + ": not a readable WAV: " + SDL_GetError(), false;
    std::unique_ptr<Uint8, WavFree> buf(raw);
    const double frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8.0 * spec.channels;
    // Length needs a limit besides the file size: 8-bit mono at 8000 Hz lasts 600 s in 4,800,000
    // bytes, far below kMaxWavBytes. It is worked out from the decoded data, as compressed formats
    // grow when decoded.
    if (const double seconds = len / frameBytes / spec.freq; seconds > kMaxWavSeconds)
        return err = file + ": " + std::to_string(static_cast<long>(seconds)) + " s, longer than the " +
                     std::to_string(static_cast<long>(kMaxWavSeconds)) + " s a recording may last",
               false;
    if (!Convert(spec.format, spec.channels, spec.freq, buf.get(), len, channels, rate, out, err))
        return err = file + ": " + err, false;
    return true;
}

bool ConvertFloat(const std::vector<float>& in, int inChannels, int inRate, int channels, int rate,
                  std::vector<float>& out, std::string& err) {
    // Equal formats need no stream, and the samples come out exactly as they went in.
    if (inChannels == channels && inRate == rate) return out = in, true;
    return Convert(AUDIO_F32SYS, inChannels, inRate, in.data(), in.size() * sizeof(float), channels, rate,
                   out, err);
}

}  // namespace engine
