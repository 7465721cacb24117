/*
 * Collects the component types of the engine's modules in one registry, which has to be filled
 * before a scene that uses them is loaded.
 */
#include "engine/app/DemoClick.h"
#include "engine/audio/AudioSetup.h"
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// Every engine module adds its components here.
void RegisterEngineTypes(Registry& reg) {
    RegisterAudioTypes(reg);
    RegisterTweenTypes(reg);
    RegisterPhysicsTypes(reg);
    RegisterRenderTypes(reg);
    RegisterUiTypes(reg);
    RegisterDemoTypes(reg);
}

}  // namespace engine
