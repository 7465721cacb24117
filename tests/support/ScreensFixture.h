#pragma once

#include <gtest/gtest.h>

#include "support/GameFixture.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Ad.h"
#include "game/core/Game.h"
#include "game/core/Globe.h"
#include "game/core/LocalAdService.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/registry.h"
#include "game/screens/Chapter.h"
#include "game/screens/World.h"
#include "support/EngineFixture.h"

namespace screens_test {

inline void ResetGame() {
    game_test::ResetGameStatics();
}

// The game's screens in the test process, over the local advertisement service.
class ScreensTest : public game_test::GameTest {
protected:
    // The advertisement client over the local service in `mode`, as the app makes it.
    void MakeAds(game::AdMode mode) {
        game::LocalAdService::SetDefaultMode(mode);
        game::Ad::SetServiceFactory(&game::LocalAdService::Make);
        game::Ad::Create();
    }
    game::LocalAdService& Ads() { return static_cast<game::LocalAdService&>(game::Ad::instance->Service()); }
};

}  // namespace screens_test
