/*
 * Turns a position in play order into a level scene, and runs the screen where the player picks
 * one. ShowChapter writes scene numbers into button names and chapter numbers into row names;
 * LevelButton later reads both back, with the slot number from the button's label, to work out the
 * open number. That static number then lets ToNextScene go from level to level without this
 * screen. The scroll height is recorded when a level opens and restored when the screen starts.
 */
#include "game/screens/Chapter.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Ad.h"
#include "game/core/Game.h"
#include "game/core/Globe.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace {

constexpr const char* kScrollKey = "chapter_pt";

// The whole string has to be a number: "77" gives 77, while an empty string, "7a" or a value too
// large for int gives nullopt.
std::optional<int> ParseInt(std::string_view s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// A pulse out to `to` and back. One still running is finished first, or the button would settle at
// the size it had when the new one began.
void Pulse(Node* n, float to) {
    if (!n) return;
    Tween::Kill(n, true);
    Tween::Scale(NodeRef(n), engine::Vec2{to, to}, 0.2f).SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace

// Read row by row, so open 5 is scene 69 and open 9 is scene 5. The last two rows leave the
// pattern of the others: open 125 is scene 133 and open 133 is scene 129, so look a scene number
// up here and do not compute it.
const std::array<std::array<int, Chapter::kCols>, Chapter::kRows> Chapter::sceneNob = {{
    {1, 2, 3, 4, 69, 70, 71, 72},
    {5, 6, 7, 8, 73, 74, 75, 76},
    {9, 10, 11, 12, 77, 78, 79, 80},
    {13, 14, 15, 16, 81, 82, 83, 84},
    {17, 18, 19, 20, 85, 86, 87, 88},
    {21, 22, 23, 24, 89, 90, 91, 92},
    {25, 26, 27, 28, 93, 94, 95, 96},
    {29, 30, 31, 32, 97, 98, 99, 100},
    {33, 34, 35, 36, 101, 102, 103, 104},
    {37, 38, 39, 40, 105, 106, 107, 108},
    {41, 42, 43, 44, 109, 110, 111, 112},
    {45, 46, 47, 48, 113, 114, 115, 116},
    {49, 50, 51, 52, 117, 118, 119, 120},
    {53, 54, 55, 56, 121, 122, 123, 124},
    {57, 58, 59, 60, 125, 126, 127, 128},
    {61, 62, 63, 64, 133, 134, 135, 136},
    {65, 66, 67, 68, 129, 130, 131, 132},
}};
// Known from the start: a level reached without the chapter screen (--scene) must still find its next.
int Chapter::sceneTotalNo = Chapter::kRows * Chapter::kCols;
int Chapter::currentOpenNo = 1;
std::string Chapter::chapter_info;

// Counts through the table from 1, so zero and negative numbers match nothing and end at the log
// line, like those past the last slot.
int Chapter::GetSenceNob(int openNo) {
    int count = 0;
    for (const auto& row : sceneNob)
        for (int n : row)
            if (++count == openNo) return n;
    Log::Line("err:", openNo);
    return 0;
}

// Both parts count from 1, so exact multiples of 8 need their own case: 12 gives "2-4" and 16
// gives "2-8", not "3-0". The literal 8 has to agree with kCols.
void Chapter::SetLevelInfo(int openNo) {
    const int c = openNo / 8 + (openNo % 8 != 0 ? 1 : 0);
    const int s = openNo % 8 == 0 ? 8 : openNo % 8;
    chapter_info = std::to_string(c) + "-" + std::to_string(s);
}

void Chapter::ToNextScene() {
    ++currentOpenNo;
    if (currentOpenNo > sceneTotalNo) {
        Tool::LoadScene("EndFlash", 0.2f);
        return;
    }
    const std::string next = "Level" + std::to_string(GetSenceNob(currentOpenNo));
    if (!SceneExists(next)) {
        // Not built yet: the chapter screen says so on its button; staying here would say nothing.
        Log::Line("no scene ", next, " yet; back to the chapters");
        // Undo the step taken above, so currentOpenNo still names the level just left and a later
        // call tries the same next level again.
        --currentOpenNo;
        Tool::LoadScene("Chapter", 0.2f);
        return;
    }
    SetLevelInfo(currentOpenNo);
    Tool::LoadScene(next, 0.2f);
    Globe::die_no = 0;
}

// The error_code form keeps a file system error from throwing. Such an error counts as no scene,
// as do an unsafe name and a missing engine.
bool Chapter::SceneExists(const std::string& name) {
    auto* e = engine::Engine::Current();
    if (!e || !engine::Resources::IsSafePath(name)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(e->Res().ScenePath(name), ec);
}

// The order matters: records are deleted and test is cleared before ShowChapter reads them, and
// without content_tr ShowChapter only logs an error.
void Chapter::Start() {
    if (removeRms) Rms::DeleteAll();
    sceneTotalNo = kRows * kCols;
    content_tr = Need(kContent);
    Globe::showLevelType = true;
    Globe::die_no = 0;
    if (Game::release) test = false;
    ShowChapter();
    Globe::endBtStr.clear();
}

void Chapter::ShowChapter() {
    Node* content = content_tr.Get();
    if (!content) {
        Log::Write("err: no Content on the chapter screen");
        return;
    }
    const int unlocked = Rms::GetOpenLevelNob();
    SetContentY();
    for (int r = 0; r < kRows; ++r) {
        Node* row = content->Child(r);
        Node* items = row ? row->Find("items") : nullptr;
        if (!items) {
            Log::Line("err: chapter row ", r + 1, " is missing");
            continue;
        }
        const std::string chapter = std::to_string(r + 1);
        row->name = chapter;
        if (Node* no = row->Find("bc/no"))
            if (auto* t = no->GetComponent<engine::Text>()) t->text = chapter;
        const int before = kCols * r;
        for (int c = 0; c < kCols; ++c) {
            Node* bt = items->Child(c);
            if (!bt) continue;
            // Set before the lock check, so locked buttons carry their scene number too;
            // LevelButton parses it back.
            bt->name = std::to_string(sceneNob[static_cast<size_t>(r)][static_cast<size_t>(c)]);
            // The sum is the slot's open number: row index 2, column 0 is 17, enabled once
            // unlocked reaches 17. A locked slot keeps the state the scene gave it.
            if (before + c + 1 > unlocked && !test) continue;
            if (auto* button = bt->GetComponent<engine::Button>()) button->SetEnabled(true);
            Tool::SetActive(bt->Child(0), true);
            Tool::SetActive(bt->Find("lock"), false);
        }
    }
}

void Chapter::SetContentY() {
    Node* content = content_tr.Get();
    if (!content) return;
    const engine::Vec3 p = content->LocalPosition();
    // Heights are recorded as whole numbers, so a restored position loses its fraction.
    const int y = Rms::GetRecord(kScrollKey, static_cast<int>(p.y));
    content->SetLocalPosition(engine::Vec3{p.x, static_cast<float>(y), 0});
}

std::string Chapter::GetBtText(Node* bt_tr) const {
    Node* label = bt_tr ? bt_tr->Child(0) : nullptr;
    auto* t = label ? label->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : std::string();
}

void Chapter::ScaItem(int type) {
    int first = 0, last = 0;
    switch (type) {
        case 0:
            first = 0, last = 3;
            break;
        case 1:
            first = 4, last = 7;
            break;
        case 2:
            first = 0, last = 7;
            break;
        default:
            return;
    }
    Node* content = content_tr.Get();
    if (!content) return;
    for (const auto& row : content->Children()) {
        Node* items = row->Find("items");
        if (!items) continue;
        for (int c = first; c <= last; ++c) Pulse(items->Child(c), 1.2f);
    }
}

void Chapter::ButtonDown(Node* tr) {
    if (!tr) return;
    Tool::BtLockTime(tr, 0.4f);
    SoundManager::SoundEffects("click", 0.5f);
    // Level buttons are told apart by tag, before any name is compared, because their names are
    // scene numbers.
    if (tr->tag == "chapter") return LevelButton(tr);
    const std::string& name = tr->name;
    if (name == kBack.Name()) {
        Tool::LoadScene("MainMenu", 0.2f);
        Log::Write("back menu");
    } else if (name == kStupit.Name()) {
        ScaItem(0);
    } else if (name == kNaive.Name()) {
        ScaItem(1);
    } else if (name == kTitle.Name()) {
        ScaItem(2);
    } else if (name == "smallBc") {
        Node* row = tr->Parent() ? tr->Parent()->Parent() : nullptr;
        Pulse(row ? row->Find("items") : nullptr, 1.1f);
    }
}

void Chapter::LevelButton(Node* tr) {
    Node* row = tr->Parent() ? tr->Parent()->Parent() : nullptr;
    const auto n = ParseInt(tr->name);
    const auto c = row ? ParseInt(row->name) : std::nullopt;
    const auto s = ParseInt(GetBtText(tr));
    if (!n || !c || !s) {
        Log::Line("err: level button ", tr->Path(), " has no level number");
        return;
    }
    const std::string level = "Level" + std::to_string(*n);
    if (!SceneExists(level)) {
        Log::Line("no scene ", level, " yet");
        ShowSoon(tr);
        return;
    }
    // Slot 5 of row 3 gives 5 + 8 * 2 = 21, and sceneNob holds 77 there, the number in that
    // button's name.
    currentOpenNo = *s + kCols * (*c - 1);
    SetLevelInfo(currentOpenNo);
    if (Node* content = content_tr.Get())
        Rms::Record(kScrollKey, static_cast<int>(content->LocalPosition().y));
    Tool::LoadScene(level, 0.2f);
    Ad::insterAdTime0 = static_cast<float>(engine()->GetClock().Time());
}

void Chapter::ShowSoon(Node* bt) {
    NodeRef soon(bt->Find("soon"));
    if (!soon) return;
    soon->SetActive(true);
    SoundManager::SoundEffects("err", 0.5f);
    // The screen may be gone before the 1.5 s are over, so the callback holds a NodeRef and tests
    // it before use.
    Tool::Delay_do(
        [soon] {
            if (soon) soon->SetActive(false);
        },
        1.5f);
}

void Chapter::ResetStatics() {
    sceneTotalNo = kRows * kCols;
    currentOpenNo = 1;
    chapter_info.clear();
}

}  // namespace game
