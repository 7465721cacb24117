#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"

namespace engine {
class PathTween;
}

namespace game {

// The hint player every "Tip" + N scene runs: the figure "man" acts out the level's solution along the
// scene's path tweens (and a level's own hint script in a subclass) while the camera follows it; "back"
// returns to the level, "play" (shown after endTime seconds) plays the hint again.
class Tips : public engine::Behaviour {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kCanvas{"Canvas"};
    static constexpr engine::NodePath kMan{"man"};
    static constexpr engine::NodePath kWorld{"world"};
    static constexpr engine::NodePath kBc{"world/bc"};
    static constexpr engine::NodePath kBts{"Canvas/bts"};
    static constexpr engine::NodePath kBack{"Canvas/bts/back"};
    static constexpr engine::NodePath kPlay{"Canvas/bts/play"};
    static constexpr engine::NodePath kNeeds[] = {kMan, kBc, kBack, kPlay};

    bool withMan = true;
    int endTime = 0;  // seconds; 0 or less: no replay button
    // The voice the film acts out, as a loudness timeline: played in the level, it wins there (the tests
    // check every hint so).
    std::string voice;
    // On which try in a row that voice wins: more than 1 for a level that gives in only to persistence.
    int tries = 1;
    // The one-time intros a player has seen by the time he gets to this hint (their records): the voice is
    // played with them set, as that player would play the level.
    std::vector<std::string> seen;
    // The taps on the level's buttons that go with that voice, as an input script ("<seconds> click
    // PATH" a line); empty for a level the voice alone wins.
    std::string input;
    std::vector<engine::Ref<engine::PathTween>> paths;

    // Runs path tween `id` again from where its node now stands.
    void ReStartPath(int id);
    void ButtonDown(engine::Node* tr);

    static constexpr const char* kBackground = "tipDemo_bc";

protected:
    void Start() override;
    void LateUpdate() override;
    // Puts the player's chosen head on the figure; subclasses dress their own figures.
    virtual void SetHead();

    engine::NodeRef man, world;
    float toManX_inv = 0;

private:
    engine::PathTween* GetTweenPath(const std::string& id) const;
    // The level this hint belongs to: the one played last, or the one its own name says.
    std::string LevelScene() const;

    engine::NodeRef cam, cav, play_bt;
};

}  // namespace game
