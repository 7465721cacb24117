#include "engine/audio/AudioSetup.h"
#include "engine/io/Registry.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// Every engine module adds its components here.
void RegisterEngineTypes(Registry& reg) {
    RegisterAudioTypes(reg);
    RegisterTweenTypes(reg);
}

}  // namespace engine
