#pragma once

#include "engine/core/Math.h"

namespace engine {

class Node;
class Component;

// What a contact or trigger notification carries. Delivered after the physics step, so handlers may
// destroy nodes, create bodies and change layers.
struct Contact {
    Node* other = nullptr;               // the other collider's node
    Node* otherBody = nullptr;           // the node of the other collider's body (may equal other)
    Component* otherCollider = nullptr;  // the other collider
    Component* collider = nullptr;       // our own collider
    Vec2 point{};                        // a contact point (world); zero for triggers
    Vec2 normal{};                       // from us towards the other
    Vec2 relativeVelocity{};
};

}  // namespace engine
