#pragma once

#include "engine/app/App.h"

namespace game {

// What the game plugs into the app: its types, its first scene, and its part of a headless run (the
// outcome of a level in the JSON line, and stopping once the end screen has loaded).
engine::GameHooks MakeGameHooks();

}  // namespace game
