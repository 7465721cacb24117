#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Scene;

// Owns the active scene. A scene change asked for during a frame happens at the end of that frame:
// the old scene is destroyed with everything bound to its nodes, then the new one is woken.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    Scene* Active() const { return active_.get(); }
    const std::string& ActiveName() const;
    // Every scene loaded so far, in order.
    const std::vector<std::string>& History() const { return history_; }

    // Load `name` at the end of the current frame. A later request in the same frame wins.
    void Request(std::string name);
    bool HasPending() const { return !pending_.empty(); }
    // Loads now. Must not be called while the active scene's code is on the stack; Engine handles that.
    bool LoadNow(const std::string& name);
    void ProcessPending();
    void UnloadActive();

private:
    Engine& engine_;
    std::unique_ptr<Scene> active_;
    std::string pending_;
    std::vector<std::string> history_;
};

}  // namespace engine
