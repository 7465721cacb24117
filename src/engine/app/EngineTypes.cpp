#include "engine/io/Registry.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// Every engine module adds its components here.
void RegisterEngineTypes(Registry& reg) {
    RegisterPhysicsTypes(reg);
}

}  // namespace engine
