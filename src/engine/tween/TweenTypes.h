#pragma once

namespace engine {

class Registry;

// The tween components scene data may name: PathTween and SceneTween.
void RegisterTweenTypes(Registry& reg);

}  // namespace engine
