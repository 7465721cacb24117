/*
 * Builds an engine that can load scenes: it adds the basic services, connects the scene loader and
 * registers the component types. Window, screen, input and audio services are left to the caller,
 * so a run without them can use the same engine.
 */
#include "engine/app/EngineSetup.h"

#include "engine/app/DemoClick.h"
#include "engine/audio/AudioSetup.h"
#include "engine/core/Registry.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {
namespace {
// Lets the engine load scenes through the SceneSource interface. It keeps a reference, so the
// engine must outlive it, and makes a new loader for each call, so no loader state passes between
// scenes.
class SceneFiles : public SceneSource {
public:
    explicit SceneFiles(Engine& engine) : engine_(engine) {}
    std::string Load(Scene& scene, const std::string& name) override {
        return SceneLoader(engine_.Types(), engine_.Res()).LoadScene(scene, name);
    }

private:
    Engine& engine_;
};
}  // namespace

std::unique_ptr<Engine> MakeEngine(EngineConfig config) {
    auto e = std::make_unique<Engine>(std::move(config));
    // `config` has been moved from, so the folders are read back from the engine.
    e->AddService(std::make_unique<TweenManager>(e->GetClock()));
    e->AddService(std::make_unique<Resources>(e->Config().assetsRoot));
    e->AddService(std::make_unique<Prefs>(e->Config().dataDir));
    e->AddService<SceneSource>(std::make_unique<SceneFiles>(*e));
    RegisterEngineTypes(e->Types());
    return e;
}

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
