/*
 * Sets up the menu, plays its introduction when the record asks for one, and answers the buttons.
 * Start looks up the nodes first, because Intro, Typing and ButtonDown work on those references.
 * Intro is a timed coroutine that hides most of the menu, brings it back in steps while Typing
 * runs beside it, and ends with StartMicrophone. References are tested again after waits, as the
 * player can leave at any moment.
 */
#include "game/screens/MainMenu.h"

#include "engine/audio/Microphone.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/Chapter.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Tween;
using engine::Wait;

namespace {

// Where each letter of UTF-8 text ends: typing by letters never cuts one in half.
std::vector<size_t> LetterEnds(const std::string& s) {
    // The first byte of a letter tells its length. For "a广" the bytes 0x61 and 0xE5 give lengths 1
    // and 3, so the ends are 1 and 4.
    std::vector<size_t> ends;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t len = b < 0x80           ? 1
                           : (b >> 5) == 0x6  ? 2
                           : (b >> 4) == 0xE  ? 3
                           : (b >> 3) == 0x1E ? 4
                                              : 1;
        // A letter cut off at the end of the string is clamped to its size, and an unexpected byte
        // counts as 1, so the loop moves on with any input.
        i = std::min(s.size(), i + len);
        ends.push_back(i);
    }
    return ends;
}

}  // namespace

void MainMenu::Start() {
    SoundManager::SetSoundOpen(SoundManager::GetSoundOpen());
    cav = Need(kCanvas);
    if (!cav) return;
    bc = Need(kBc);
    bc_img = Need(kBcImg);
    ver = Need(kVer);
    line = Need(kLine);
    text1 = Need(kText1);
    title = Need(kTitle);
    play = Need(kPlay);
    soundSwitch = Need(kSoundSwitch);
    headTool = Need(kHeadTool);

    // A missing record reads as -1, and the intro story writes -1 on purpose. The record is set
    // before the introduction runs, so leaving halfway does not bring it back next time.
    if (Rms::GetRecord(kRecord, -1) == -1 || showFlash) {
        Rms::Record(kRecord, 1);
        StartRoutine("Intro", Intro());
    }
    if (Rms::GetOpenLevelNob() > 1 && headTool) {
        headTool->SetActive(true);
        Tool::SetHeadSprite(Need(kHeadToolHead), "init");
    }
    if (Game::demo)
        if (auto* t = ver ? ver->GetComponent<engine::Text>() : nullptr) t->text = "Internal";
}

engine::Routine MainMenu::Intro() {
    Log::Write("main menu intro");
    if (auto* img = bc ? bc->GetComponent<engine::Image>() : nullptr) img->color = {0, 0, 0, 1};
    Tool::SetActive(bc_img.Get(), false);
    // Shrunk to nothing here so that the scale tween near the end can grow it back.
    if (play) play->SetLocalScale({0, 0});
    Tool::SetActive(text1.Get(), true);
    for (Node* n : {line.Get(), title.Get(), soundSwitch.Get(), ver.Get()}) Tool::SetActive(n, false);

    co_await Wait(0.5);
    SoundManager::SoundEffects("warn", 0.5f);
    NodeRef msg = text1;
    // The pop takes 1 s and the message stays 3 s more, so it disappears just as the 4 s wait
    // below ends and the background starts to brighten.
    Tween::Scale(msg, 1, 1).SetEase(engine::Ease::OutElastic).OnComplete([msg] {
        SoundManager::SoundEffects("smile1", 0.5f);
        Tool::Delay_do(
            [msg] {
                if (msg) msg->SetActive(false);
            },
            3);
    });
    co_await Wait(4);
    if (bc) Tween::ColorTo(bc, engine::Color{0.9f, 0.9f, 0.9f, 1}, 0.5f);
    co_await Wait(0.5);
    // Typing runs as its own routine, so the 2 s below do not wait for it: at 0.15 s a letter, a
    // title longer than 14 letters is still being typed when the rest appears.
    if (title) StartRoutine("Typing", Typing(title, {}));
    co_await Wait(2);
    for (Node* n : {line.Get(), soundSwitch.Get(), bc_img.Get(), ver.Get()}) Tool::SetActive(n, true);
    if (play) Tween::Scale(play, 1, 1.5f);
    co_await Wait(1.5);
    StartMicrophone();
}

void MainMenu::StartMicrophone() {
    auto* mic = engine()->Service<engine::Microphone>();
    // A missing microphone service gives an empty list and so takes the same way out as a machine
    // without devices.
    const auto devices = mic ? mic->ListDevices() : std::vector<std::string>{};
    if (devices.empty()) {
        Log::Write("first start microphone: none");
        return;
    }
    mic->Start(devices.front(), false, 1, 16000);
    Log::Line("first start microphone =", devices.front());
}

// The parameters are taken by value because the routine outlives the call that started it. An
// empty func is allowed; a given one runs only if the text component lasted through the typing,
// and also when the text is empty.
engine::Routine MainMenu::Typing(NodeRef tex_tr, std::function<void()> func) {
    if (!tex_tr) co_return;
    tex_tr->SetActive(true);
    engine::Ref<engine::Text> text(tex_tr->GetComponent<engine::Text>());
    if (!text) co_return;
    const std::string whole = text->text;
    for (size_t end : LetterEnds(whole)) {
        if (!text) co_return;
        text->text = whole.substr(0, end);
        SoundManager::SoundEffects("de", 0.5f);
        co_await Wait(kLetterTime);
    }
    if (func) Tool::Delay_do(std::move(func), 0.1f);
}

void MainMenu::ButtonDown(Node* tr) {
    if (!tr) return;
    Tool::BtLockTime(tr, 0.4f);
    if (tr->name == kPlay.Name()) {
        Tool::LoadScene("Chapter", 0.2f);
    } else if (tr->name == kSoundSwitch.Name()) {
        // The setting is switched by its sign, so the stored value must not be zero.
        SoundManager::SetSoundOpen(-SoundManager::GetSoundOpen());
    } else if (tr->name == kHeadTool.Name()) {
        if (Chapter::SceneExists("Head"))
            Tool::LoadScene("Head", 0.2f);
        else
            ShowSoon(tr);
    }
    // Comes after the switch above, so the new sound setting is already in place when the click is
    // asked for.
    SoundManager::SoundEffects("click", 0.5f);
}

void MainMenu::ShowSoon(Node* bt) {
    Log::Line("no scene Head yet");
    NodeRef soon(bt->Find("soon"));
    if (!soon) return;
    soon->SetActive(true);
    Tool::Delay_do(
        [soon] {
            if (soon) soon->SetActive(false);
        },
        1.5f);
}

}  // namespace game
