/*
 * Turns the newest microphone samples into one loudness number. Awake starts the recording and
 * reads the stored sensitivity; GetVolume then goes through GetAverageVolume to GetValueData,
 * which fills volumeData. Without a recording each reading is 0.
 */
#include "game/hero/MicPhone.h"

#include <cmath>

#include "engine/audio/Microphone.h"
#include "engine/core/Engine.h"
#include "game/core/Rms.h"

namespace game {

engine::Microphone* MicPhone::Mic() const {
    auto* e = engine();
    return e ? e->Service<engine::Microphone>() : nullptr;
}

void MicPhone::Awake() {
    if (auto* mic = Mic()) {
        // No device (or no access): nothing records and every reading is 0.
        auto devices = mic->ListDevices();
        if (!devices.empty()) {
            devicesName = devices.front();
            recording_ = mic->Start(devicesName, true, kClipSeconds, kRate);
        }
    }
    volume_inv = SensitivityToVol(Rms::getSoundSensitivity());
}

void MicPhone::OnDestroy() {
    EndRecord();
}

// Clearing the flag lets OnDestroy call this again after an earlier EndRecord without ending the
// device twice.
void MicPhone::EndRecord() {
    if (!recording_) return;
    recording_ = false;
    if (auto* mic = Mic()) mic->End(devicesName);
}

void MicPhone::ChangeSensitivity(float value) {
    volume_inv = SensitivityToVol(value);
    Rms::RecordSensitivity(value);
}

bool MicPhone::GetValueData() {
    auto* mic = Mic();
    if (!mic || !recording_) return false;
    const int p = mic->Position();
    pre_position = p;
    // The window runs from p - 255 to p: at p = 254 it would start at -1, so the reading is
    // refused.
    if (p - data_lenth + 1 < 0) return false;
    return mic->GetData(volumeData.data(), data_lenth, p - data_lenth + 1);
}

float MicPhone::GetAverageVolume() {
    if (!GetValueData()) return 0;
    float sum = 0;
    for (int i = 0; i < data_lenth; ++i) sum += std::fabs(volumeData[static_cast<size_t>(i)]);
    // volume_inv runs from -100 to 100 for sensitivity 0 to 1, so the factor is 50 to 250.
    return sum / static_cast<float>(data_lenth) * (volume_inv + 150);
}

float MicPhone::GetVolume() {
    return GetAverageVolume() * 0.5f;
}

}  // namespace game
