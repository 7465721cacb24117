#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

namespace physics_test {

// Writes down every physics notification it gets, as "enter other", "exit other", "trigger other",
// "untrigger other", "particle other"; tests may hang an action on an enter.
class Recorder : public engine::Behaviour {
public:
    std::vector<std::string> events;
    std::vector<engine::Contact> enters;  // only read while the nodes live
    std::function<void(Recorder&, const engine::Contact&)> onEnter;
    std::function<void(Recorder&, engine::Node*)> onParticle;

    void OnContactEnter(const engine::Contact& c) override {
        events.push_back("enter " + c.other->name);
        enters.push_back(c);
        if (onEnter) onEnter(*this, c);
    }
    void OnContactExit(const engine::Contact& c) override { events.push_back("exit " + c.other->name); }
    void OnTriggerEnter(const engine::Contact& c) override {
        events.push_back("trigger " + c.other->name);
        enters.push_back(c);
        if (onEnter) onEnter(*this, c);
    }
    void OnTriggerExit(const engine::Contact& c) override { events.push_back("untrigger " + c.other->name); }
    void OnParticleCollision(engine::Node* other) override {
        events.push_back("particle " + other->name);
        if (onParticle) onParticle(*this, other);
    }

    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e;
        return n;
    }
};

// Moves its node by `velocity` every frame, as a tween would, or every physics step.
class Mover : public engine::Behaviour {
public:
    engine::Vec2 velocity{};
    bool onFixedStep = false;
    void Update() override {
        if (!onFixedStep) Move();
    }
    void FixedUpdate() override {
        if (onFixedStep) Move();
    }

private:
    void Move() {
        const float dt = engine()->GetClock().DeltaTime();
        node()->SetPosition(node()->Position().xy() + velocity * dt);
    }
};

class PhysicsTest : public testing_support::EngineTest {
public:
    using testing_support::EngineTest::scene;
    engine::Node* N(const std::string& name) { return scene().Find(name); }
    engine::Body* BodyOf(const std::string& name) { return N(name)->GetComponent<engine::Body>(); }
    engine::Ref<Recorder> Listen(const std::string& name) { return N(name)->AddComponent<Recorder>(); }
    engine::PhysicsWorld& World() { return scene().System<engine::PhysicsWorld>(); }

    // Builds a node tree from inline scene data into the live scene.
    engine::Node* Spawn(const std::string& json, engine::Node* parent = nullptr) {
        return testing_support::BuildNodes(*eng, scene(), json, parent);
    }

    static uint32_t Mask(std::initializer_list<std::string_view> names) {
        return engine::Layers::Mask(names);
    }
};

}  // namespace physics_test
