/*
 * Tells a Registry about the two tween components, giving each a type name and tying field names
 * to pointers to the members that hold them. The strings are the names by which scene data refers
 * to the types and their fields, so they belong to the data format as much as to the code.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/core/Registry.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/SceneTween.h"

namespace engine {

void RegisterTweenTypes(Registry& reg) {
    // The keys are plain strings apart from the C++ names: renaming a member here leaves its key
    // as it was, while changing a key changes what the data has to say.
    reg.Add<PathTween>("PathTween")
        .Field("id", &PathTween::id)
        .Field("waypoints", &PathTween::waypoints)
        .Field("relative", &PathTween::relative)
        .Field("pathType", &PathTween::pathType)
        .Field("closed", &PathTween::closed)
        .Field("duration", &PathTween::duration)
        .Field("delay", &PathTween::delay)
        .Field("ease", &PathTween::ease)
        .Field("loops", &PathTween::loops)
        .Field("loopType", &PathTween::loopType)
        .Field("autoPlay", &PathTween::autoPlay)
        .Field("autoKill", &PathTween::autoKill);
    // Several keys match those of PathTween, but each pointer is to SceneTween's own member, so a
    // setting meant for both types has to be added to both chains.
    reg.Add<SceneTween>("SceneTween")
        .Field("id", &SceneTween::id)
        .Field("animationType", &SceneTween::animationType)
        .Field("endVector", &SceneTween::endVector)
        .Field("endFloat", &SceneTween::endFloat)
        .Field("endColor", &SceneTween::endColor)
        .Field("rotateMode", &SceneTween::rotateMode)
        .Field("duration", &SceneTween::duration)
        .Field("delay", &SceneTween::delay)
        .Field("ease", &SceneTween::ease)
        .Field("loops", &SceneTween::loops)
        .Field("loopType", &SceneTween::loopType)
        .Field("relative", &SceneTween::relative)
        .Field("from", &SceneTween::from)
        .Field("autoPlay", &SceneTween::autoPlay)
        .Field("autoKill", &SceneTween::autoKill)
        .Field("vibrato", &SceneTween::vibrato)
        .Field("elasticity", &SceneTween::elasticity)
        .Field("randomness", &SceneTween::randomness)
        .Field("fadeOut", &SceneTween::fadeOut);
}

}  // namespace engine
