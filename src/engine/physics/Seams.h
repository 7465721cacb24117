#pragma once

class b2Contact;

namespace engine::physics_detail {

// True when a moving body touches a still piece (static or kinematic) only on the piece's inner side at
// a seam: the side faces a flush neighbour of the piece, within a hair of the surface they make together.
// Box2D sees each piece alone and reports such a side as a wall (a "ghost" collision), so a body sliding
// over a joint in the floor stops dead on it. Such a contact is no wall and is switched off for the step.
bool OnInnerSeam(b2Contact& contact);

}  // namespace engine::physics_detail
