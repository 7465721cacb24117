/*
 * Shared ground for the tween tests: an engine fixture that starts each test with a blank scene,
 * two small components to tween or to run code from, and a journal that logs callbacks. A test
 * hands the journal's notes to a tween as callbacks and then compares the recorded names and
 * times.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace tween_test {

// The smallest thing with a colour.
class Tint : public engine::Component, public engine::ColorTarget {
public:
    engine::Color color{1, 1, 1, 1};
    engine::Color GetColor() const override { return color; }
    void SetColor(engine::Color c) override { color = c; }
};

// Runs a function from inside the frame's behaviour updates.
class Hook : public engine::Behaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        // Calling an empty std::function throws, so a hook without a function does nothing.
        if (onUpdate) onUpdate();
    }
};

class TweenTest : public testing_support::EngineTest {
protected:
    void RegisterTypes(engine::Registry& reg) override {
        // Registration lets scene files name this type and set its colour.
        reg.Add<Tint>("TestTint").Field("color", &Tint::color);
    }
    void SetUp() override {
        // The base comes first, because Blank needs the engine it sets up.
        EngineTest::SetUp();
        Blank();
    }
    engine::Node* MakeNode(const std::string& name, engine::Vec2 at = {}, engine::Node* parent = nullptr) {
        engine::Node* n = scene().CreateNode(name, parent);
        n->SetPosition(at);
        return n;
    }
    engine::TweenManager& Tweens() { return eng->Tweens(); }
};

// Records what happened and when (game time).
struct Journal {
    std::vector<std::string> events;
    std::vector<double> times;
    std::function<double()> now;
    std::function<void()> Note(std::string what) {
        // The callback keeps a pointer to this journal, so the journal must outlive the tweens
        // that hold it and must not move.
        return [this, what] {
            events.push_back(what);
            // Pushed together with the event, so one index fits both lists; without a clock the
            // time is 0.
            times.push_back(now ? now() : 0);
        };
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& e : events) n += e == what;
        return n;
    }
};

}  // namespace tween_test
