#include <string>
#include <vector>

#include "engine/app/App.h"
#include "game/registry.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::GameHooks hooks;
    hooks.registerTypes = game::RegisterGameTypes;
    return engine::RunApp(args, hooks);
}
