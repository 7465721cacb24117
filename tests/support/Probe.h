/*
 * Turns lifecycle calls into lines of text, so that a test can compare their order across nodes.
 * Probes append to one list shared by the whole process, which a test reads and empties through
 * the same reference. Register ties the field names used in data to the members.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"

// A behaviour that writes down every lifecycle call it gets, and carries one field of each kind scene
// data can set.
namespace probe {

enum class Mood { Calm, Loud, Silent };

// Nothing here clears the list, so entries left by one test are still there for the next in the
// same process.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> e;
    return e;
}

class Probe : public engine::Behaviour {
public:
    int count = 0;
    float speed = 1;
    bool flag = false;
    std::string text;
    engine::Vec2 v2;
    engine::Vec3 v3;
    engine::Color color;
    std::vector<float> numbers;
    Mood mood = Mood::Calm;
    engine::NodeRef target;
    engine::Ref<Probe> other;
    // While false, the three per-frame calls leave no entry.
    bool logFrames = false;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (logFrames) Note("Update");
    }
    void FixedUpdate() override {
        if (logFrames) Note("FixedUpdate");
    }
    void LateUpdate() override {
        if (logFrames) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // A node named "Hero" gives "Hero.Awake"; nodes sharing a name cannot be told apart. OnDestroy
    // comes through here too, so the node must still exist then.
    void Note(const char* what) { Events().push_back(node()->name + "." + what); }
};

class LoudProbe : public Probe {
public:
    int volume = 0;
};

// The check yields its message only when flag is set and text is empty.
inline void Register(engine::Registry& reg) {
    reg.Behaviour<Probe>("Probe")
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .Field("text", &Probe::text)
        .Field("v2", &Probe::v2)
        .Field("v3", &Probe::v3)
        .Field("color", &Probe::color)
        .Field("numbers", &Probe::numbers)
        .Field("mood", &Probe::mood)
        .Field("target", &Probe::target)
        .Field("other", &Probe::other)
        .Field("logFrames", &Probe::logFrames)
        .Check(
            [](const Probe& p) { return p.flag && p.text.empty() ? "text: a flagged probe needs one" : ""; });
    reg.Behaviour<LoudProbe, Probe>("LoudProbe").Field("volume", &LoudProbe::volume, engine::AtLeast(0));
}

}  // namespace probe

// Stands outside probe because a specialisation must be declared in a namespace that encloses the
// template's own.
template <>
struct engine::EnumNames<probe::Mood> {
    static constexpr std::pair<const char*, probe::Mood> values[] = {
        {"Calm", probe::Mood::Calm}, {"Loud", probe::Mood::Loud}, {"Silent", probe::Mood::Silent}};
};
