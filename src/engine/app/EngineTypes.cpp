#include "engine/audio/AudioSetup.h"
#include "engine/io/Registry.h"

namespace engine {

// Every engine module adds its components here.
void RegisterEngineTypes(Registry& reg) {
    RegisterAudioTypes(reg);
}

}  // namespace engine
