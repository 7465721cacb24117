/*
 * Plays named effects through one AudioSource on the active scene's main camera, adding the source
 * if the camera has none. The on/off setting lives in Rms and is read again for every effect.
 * Clips stay in the static sound_dic across scene changes until ResetStatics empties it.
 */
#include "game/core/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/core/Rms.h"
#include "game/core/Tool.h"

namespace game {

std::map<std::string, engine::ClipRef> SoundManager::sound_dic;
int SoundManager::loads_ = 0;

int SoundManager::GetSoundOpen() {
    return Rms::GetRecord(SOUND_KEY, 1);
}

// The setting is stored first, so it holds even in a scene without a soundSwitch node; -1 shows
// soundClose, other values soundOpen.
void SoundManager::SetSoundOpen(int value) {
    Rms::Record(SOUND_KEY, value);
    auto* e = engine::Engine::Current();
    engine::Scene* s = e ? e->ActiveScene() : nullptr;
    engine::Node* sw = s ? s->Find("soundSwitch") : nullptr;
    if (!sw) return;
    Tool::SetActive(sw->Find("soundClose"), value == -1);
    Tool::SetActive(sw->Find("soundOpen"), value != -1);
}

bool SoundManager::SoundEffects(const std::string& name, float vol) {
    if (GetSoundOpen() == -1) return false;
    auto* e = engine::Engine::Current();
    engine::Scene* s = e ? e->ActiveScene() : nullptr;
    engine::Camera* cam = s ? engine::Camera::Main(*s) : nullptr;
    if (!cam) return true;  // no camera, nothing to hear; the call still counts as played
    auto* source = cam->node()->GetComponent<engine::AudioSource>();
    if (!source) source = cam->node()->AddComponent<engine::AudioSource>();
    source->SetVolume(vol);
    const std::string key = "sound/" + name;
    auto it = sound_dic.find(key);
    // A name whose clip is missing is cached empty and tried again next time.
    if (it == sound_dic.end() || !it->second) {
        ++loads_;
        // e cannot be null here: the camera was found through it. loads_ counts failed attempts
        // too.
        engine::ClipRef clip = engine::AudioClip::Load(e->Res(), key);
        it = sound_dic.insert_or_assign(key, clip).first;
    }
    source->SetClip(it->second);
    source->Play();
    return true;
}

// Whether sound is on is checked when the delay ends, not now.
void SoundManager::SoundEffectsDelay(const std::string& name, float delay_time) {
    Tool::Delay_do([name] { SoundEffects(name, 0.5f); }, delay_time);
}

void SoundManager::ResetStatics() {
    sound_dic.clear();
    loads_ = 0;
}

}  // namespace game
