/*
 * Passes the arguments, without the program name, and the game's hooks to the engine.
 */
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "game/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return engine::RunApp(args, game::MakeGameHooks());
}
