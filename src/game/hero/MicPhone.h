#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Microphone;
}

namespace game {

// How loud the player is: the newest 256 samples of the microphone's looping recording, as one number on
// the hero's scale (walking from 1.2, jumping from 8), scaled by the sensitivity slider. The base of the
// hero; never used alone.
class MicPhone : public engine::Behaviour {
public:
    static constexpr int MAXINV_VOL = 100;
    static constexpr int kRate = 16000;
    static constexpr int kClipSeconds = 999;

    MicPhone() = default;
    MicPhone(const MicPhone& o) : engine::Behaviour(o) {}

    static float SensitivityToVol(float sensitivity) { return (sensitivity - 0.5f) * MAXINV_VOL * 2; }
    void ChangeSensitivity(float value);
    // The loudness used everywhere: at sensitivity 0.5, mean |sample| x 75.
    float GetVolume();
    float GetAverageVolume();
    void EndRecord();
    float VolumeInv() const { return volume_inv; }

protected:
    void Awake() override;
    void OnDestroy() override;

    float volume = 0;
    std::string devicesName;
    int data_lenth = 256;
    float volume_inv = 0;
    int pre_position = 0;

private:
    bool GetValueData();
    engine::Microphone* Mic() const;
    std::array<float, 256> volumeData{};
    bool recording_ = false;
};

}  // namespace game
