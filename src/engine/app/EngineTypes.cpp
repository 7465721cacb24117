#include "engine/audio/AudioSetup.h"
#include "engine/io/Registry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// Every engine module adds its components here.
void RegisterEngineTypes(Registry& reg) {
    RegisterAudioTypes(reg);
    RegisterTweenTypes(reg);
    RegisterPhysicsTypes(reg);
}

}  // namespace engine
