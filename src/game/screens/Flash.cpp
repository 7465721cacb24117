/*
 * Runs the intro as a single coroutine on a fixed timetable: Start finds the panels' parent, and
 * ShowSaids alternates between Choose, waits and sounds. Panels are picked by child index, so the
 * order of the children in the scene is the order of the story. The story ends by resetting the
 * menu's record and loading the menu.
 */
#include "game/screens/Flash.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/MainMenu.h"

namespace game {

using engine::Wait;

void Flash::Start() {
    strs = Need(kStr);
    StartRoutine("ShowSaids", ShowSaids());
}

void Flash::Choose(int index) {
    engine::Node* s = strs.Get();
    if (!s) return;
    for (int i = 0; i < s->ChildCount(); ++i) s->Child(i)->SetActive(i == index);
}

engine::Routine Flash::ShowSaids() {
    constexpr float t = kPanelTime;
    Choose(0);
    co_await Wait(2 * t + 1);
    Choose(1);
    co_await Wait(2);
    SoundManager::SoundEffects("fi", 0.5f);
    engine::Node* second = strs ? strs->Child(1) : nullptr;
    if (engine::Node* icon = second ? second->Find("gameIcon") : nullptr)
        engine::Tween::ScaleY(engine::NodeRef(icon), 1, 1.2f).SetEase(engine::Ease::OutElastic);
    co_await Wait(t + 1.3);
    Choose(2);
    co_await Wait(t - 0.5);
    for (int panel = 3; panel <= 5; ++panel) {
        Choose(panel);
        co_await Wait(2);
    }
    Choose(6);
    co_await Wait(2.3);
    SoundManager::SoundEffects("boxing", 0.5f);
    co_await Wait(1.5);
    SoundManager::SoundEffects("warn1", 0.5f);
    co_await Wait(5);
    Choose(7);
    co_await Wait(1.5);
    Choose(8);
    co_await Wait(2);
    Choose(9);
    co_await Wait(1.5);
    Choose(10);
    co_await Wait(1);
    SoundManager::SoundEffects("smile0", 0.5f);
    co_await Wait(t + 1);
    Choose(11);
    co_await Wait(1.5);
    // MainMenu::Start takes -1 as a first visit and plays its introduction. The record must be
    // written before the load, because the menu reads it as it starts.
    Rms::Record(MainMenu::kRecord, -1);
    Tool::LoadSceneAtOnce("MainMenu");
}

}  // namespace game
