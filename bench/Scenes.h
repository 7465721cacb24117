#pragma once

#include <string>
#include <vector>

namespace bench {

// The scenes the game ships, found by listing assets/scenes, so new screens and levels are measured the
// day they land. Numbers sort as numbers: Level2 before Level10.
std::vector<std::string> SceneNames(const std::string& assets);
// The playable levels among them: "Level" followed by digits only.
std::vector<std::string> LevelNames(const std::string& assets);
bool IsLevel(const std::string& scene);

// The assets folder the game reads when none is given.
std::string DefaultAssets();

}  // namespace bench
