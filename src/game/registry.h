#pragma once

namespace engine {
class Registry;
}

namespace game {

// The one list of every game type scenes may name.
void RegisterGameTypes(engine::Registry& reg);

// The game's run state (records aside) back to a fresh start: every static service's values, the
// levels' own counters, the paint screen's lock. Whatever runs the game more than once in a process
// (tests, benchmarks, fuzzers) calls it between runs.
void ResetRunState();

}  // namespace game
