#include "engine/app/DemoClick.h"
#include "engine/io/Registry.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// Every engine module adds its components here.
void RegisterEngineTypes(Registry& reg) {
    RegisterRenderTypes(reg);
    RegisterUiTypes(reg);
    RegisterDemoTypes(reg);
}

}  // namespace engine
