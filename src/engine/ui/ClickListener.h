#pragma once

namespace engine {

class Node;

// A behaviour that buttons naming its node as their `target` call on every click (so scene data can wire
// a screen's buttons to its one handler). Only live components are called.
class ClickListener {
public:
    virtual ~ClickListener() = default;
    virtual void OnButtonClick(Node* button) = 0;
};

}  // namespace engine
