#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Contact.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"

namespace engine {

class Engine;

// A component with per-frame logic: start, update, fixed update, physics notifications and timed
// routines. A disabled behaviour gets no updates and no notifications; deactivating its node also ends
// its routines (disabling alone does not).
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o) : Component(o) {}

    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnParticleCollision(Node* other) { (void)other; }
    virtual void OnAppFocus(bool focused) { (void)focused; }

    // Timed routines, by name. A routine runs at once up to its first wait.
    void StartRoutine(std::string name, Routine routine);
    void StartRoutine(Routine routine) { StartRoutine(std::string(), std::move(routine)); }
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool RoutineRunning(std::string_view name) const;

    Engine* engine() const;
    // A node this type's code relies on (listed in its kNeeds); logs when the scene lacks it.
    Node* Need(NodePath p) const;

    // Engine internals.
    bool Started() const { return started_; }
    void MarkStarted() { started_ = true; }
    int liveIndex = -1;

protected:
    void LiveChanged(bool live, bool byHierarchy) override;
    void Dying() override;

private:
    bool started_ = false;
};

}  // namespace engine
