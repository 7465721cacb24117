/*
 * Reads a text script into a list of timed events and hands them out as game time reaches them.
 * Load fetches the file and passes its text to Parse, which gives up at the first bad line. Parse
 * refuses times that go back, and TakeDue relies on that order: it only moves next_ forward and
 * stops at the first event still to come.
 */
#include "engine/app/InputScript.h"

#include <charconv>
#include <cmath>

#include "engine/io/Files.h"

namespace engine {
namespace {

// Dropping '\r' as well lets files with Windows line ends parse. The result is a view into the
// caller's text, not a copy.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Cuts the next whitespace-separated word off s.
std::string_view Word(std::string_view& s) {
    // When nothing is left the word comes back empty, which Number and the verb checks in Parse
    // turn into an error.
    s = Trim(s);
    size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    std::string_view w = s.substr(0, end);
    s.remove_prefix(end);
    return w;
}

// The whole word has to be a number, so "1.5s" fails. from_chars accepts "inf" and "nan", hence
// the isfinite check.
bool Number(std::string_view w, double& out) {
    if (w.empty()) return false;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && p == w.data() + w.size() && std::isfinite(out);
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& name,
                                              std::string& err) {
    InputScript script;
    script.name_ = name;
    int lineNo = 0;
    double last = 0;
    size_t at = 0;
    while (at <= text.size()) {
        const size_t nl = text.find('\n', at);
        std::string_view line =
            text.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at);
        // One past the end is what stops the loop, since `at` equal to the size still reads a
        // last, empty line.
        at = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        // Kept before the comment is cut off, so that an error quotes the line as written.
        const std::string original(Trim(line));
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;

        auto fail = [&](const std::string& why) {
            err =
                "input " + name + " line " + std::to_string(lineNo) + ": " + why + " (\"" + original + "\")";
            return std::nullopt;
        };
        ScriptEvent ev;
        ev.line = lineNo;
        if (!Number(Word(line), ev.time) || ev.time < 0) return fail("expected a time in seconds first");
        // Equal times pass, and such events keep their order in the file.
        if (ev.time < last)
            return fail("the time goes back (the line before is at " + std::to_string(last) + " s)");
        last = ev.time;
        const std::string_view verb = Word(line);
        if (verb == "down" || verb == "move" || verb == "up") {
            double x = 0, y = 0;
            if (!Number(Word(line), x) || !Number(Word(line), y) || !Trim(line).empty())
                return fail("expected \"" + std::string(verb) + " X Y\" in the 720x1280 reference screen");
            ev.kind = verb == "down" ? ScriptEvent::Kind::Down
                      : verb == "up" ? ScriptEvent::Kind::Up
                                     : ScriptEvent::Kind::Move;
            ev.pos = {static_cast<float>(x), static_cast<float>(y)};
        } else if (verb == "click") {
            ev.kind = ScriptEvent::Kind::Click;
            // The rest of the line is the path, so node names may hold spaces, but not '#', which
            // has already been cut as a comment.
            ev.path = std::string(Trim(line));
            if (ev.path.empty()) return fail("expected \"click NODE/PATH\"");
        } else if (verb == "key") {
            const auto key = KeyByName(Word(line));
            const std::string_view state = Word(line);
            if (!key) return fail("unknown key (space, shift, return, escape, left, right, up, down)");
            if ((state != "down" && state != "up") || !Trim(line).empty())
                return fail("expected \"key NAME down|up\"");
            ev.kind = state == "down" ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
            ev.key = *key;
        } else {
            return fail("expected down, move, up, click or key after the time");
        }
        script.events_.push_back(std::move(ev));
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string& err) {
    std::string why;
    auto text = Files::ReadText(file, kMaxFileBytes, &why);
    if (!text) {
        err = "input " + file + ": " + why;
        return std::nullopt;
    }
    return Parse(*text, file, err);
}

// The small slack covers rounding in a clock built by adding steps: ten times 0.1 sums to just
// under 1, and an event at 1 is still due then. next_ moves past each event returned, so none
// comes twice.
std::vector<ScriptEvent> InputScript::TakeDue(double time) {
    std::vector<ScriptEvent> out;
    while (next_ < events_.size() && events_[next_].time <= time + 1e-9) out.push_back(events_[next_++]);
    return out;
}

}  // namespace engine
