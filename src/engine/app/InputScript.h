#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Key.h"
#include "engine/core/Math.h"

namespace engine {

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Click, KeyDown, KeyUp };
    double time = 0;
    Kind kind = Kind::Move;
    Vec2 pos;          // Down, Move, Up: the 720x1280 reference screen, origin top left
    std::string path;  // Click: a UI node path, its first name found anywhere in the scene
    Key key = Key::Space;
    int line = 0;
};

// A scripted pointer and keyboard for runs without a window, one event a line:
//   <seconds> down|move|up <x> <y>
//   <seconds> click <node path>
//   <seconds> key <name> down|up
// "#" starts a comment. Times are game seconds from the start of the run and never go back.
class InputScript {
public:
    // Hours of taps; a larger file is no script.
    static constexpr size_t kMaxFileBytes = size_t{4} << 20;

    // The script, or nothing with `err` naming the line at fault.
    static std::optional<InputScript> Parse(std::string_view text, const std::string& name, std::string& err);
    static std::optional<InputScript> Load(const std::string& file, std::string& err);

    // The events due by `time` not taken yet, in order.
    std::vector<ScriptEvent> TakeDue(double time);
    bool Done() const { return next_ >= events_.size(); }
    const std::vector<ScriptEvent>& Events() const { return events_; }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

}  // namespace engine
