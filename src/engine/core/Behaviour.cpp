/*
 * Connects a behaviour to its scene's engine and to the routines it owns there. The engine is
 * looked up through the node on each call, so a detached behaviour finds none and its routine
 * calls do nothing beyond logging a failed start.
 */
#include "engine/core/Behaviour.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

Node* Behaviour::Need(NodePath p) const {
    Scene* s = scene();
    Node* n = s ? ResolveNodePath(*s, node(), p.path) : nullptr;
    if (!n) Log::Line("err: no node ", p.path);
    return n;
}

Engine* Behaviour::engine() const {
    Scene* s = scene();
    return s ? s->GetEngine() : nullptr;
}

void Behaviour::StartRoutine(std::string name, Routine routine) {
    Engine* e = engine();
    // A non-null engine implies a node, so testing it first makes the node() call after it valid.
    if (!e || !node()->ActiveInHierarchy() || IsRemoved()) {
        Log::Line("err: routine ", name, " not started: ", node() ? node()->Path() : std::string("?"),
                  " is inactive");
        return;
    }
    e->Routines().Start(this, std::move(name), std::move(routine));
}

void Behaviour::StopRoutine(std::string_view name) {
    if (Engine* e = engine()) e->Routines().Stop(this, name);
}

void Behaviour::StopAllRoutines() {
    if (Engine* e = engine()) e->Routines().StopAll(this);
}

bool Behaviour::RoutineRunning(std::string_view name) const {
    Engine* e = engine();
    return e && e->Routines().IsRunning(this, name);
}

void Behaviour::LiveChanged(bool live, bool byHierarchy) {
    Scene* s = scene();
    if (!s) return;
    if (live) {
        s->RegisterLive(this);
    } else {
        // Also reached when a disabled behaviour's node goes inactive, so UnregisterLive must
        // accept one that is not registered.
        s->UnregisterLive(this);
        if (byHierarchy) StopAllRoutines();
    }
}

void Behaviour::Dying() {
    StopAllRoutines();
}

}  // namespace engine
