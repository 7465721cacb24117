/*
 * Records loudness samples and then plays them back through the hero. Start goes by Flash either
 * straight to RecordVol or first through the camera's tour, whose end starts the recording.
 * RecordVol fills vols and hands over to ReadVolDo, which calls the loss if the replay runs out.
 * The sampling loops of both leave as soon as the level is decided.
 */
#include "game/levels/Level45.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/Globe.h"
#include "game/core/Rms.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

void Player45::Start() {
    Player::Start();
    Flash();
    engine::Log::Line("scene name=", Globe::sceneName);
}

// A missing world counts as decided, so the loops stop instead of running without one.
bool Player45::Decided() const {
    const World* w = world.Get();
    return !w || w->Decided();
}

void Player45::Flash() {
    const bool first = Rms::GetSetRecond("flash_" + Globe::sceneName);
    // The tour is for a first visit or for showFlash; test skips it in either case.
    if ((!first && !showFlash) || test) {
        StartRoutine("RecordVol", RecordVol());
        return;
    }
    // RecordVol undoes both settings, so each way out of the tour has to lead there.
    if (World* w = world.Get()) {
        w->SetGState(GameState::flash);
        w->isFollow = false;
    }
    StartRoutine("Flash", ShowTheWay());
}

engine::Routine Player45::ShowTheWay() {
    co_await engine::Wait(1);
    auto* cam = engine::Camera::Main(*scene());
    Node* flag = Need(kFlag);
    if (!cam || !flag) {
        StartRoutine("RecordVol", RecordVol());
        co_return;
    }
    engine::Ref<Player45> me(this);
    // Four seconds out and four back, stopping 2 short of the flag: for a flag at x 20 the camera
    // turns round at 18.
    Tween::MoveX(NodeRef(cam->node()), flag->Position().x - 2, 4)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([me] {
            if (me) me->StartRoutine("RecordVol", me->RecordVol());
        });
}

engine::Routine Player45::RecordVol() {
    if (World* w = world.Get()) {
        w->SetGState(GameState::playing);
        w->isFollow = true;
    }
    vols.clear();
    // Nothing is kept until the first sound, and that one is not kept either.
    for (;;) {
        co_await engine::NextFixedStep{};
        if (Decided()) co_return;
        volume = GetVolume();
        if (volume >= walkMinVol) break;
    }
    // He listens, and looks absent meanwhile.
    if (Node* face = Need(kHeadInit)) Tween::Fade(NodeRef(face), 0.2f, 0.2f);
    int quiet = 0;
    while (static_cast<int>(vols.size()) < kMaxSamples) {
        co_await engine::NextFixedStep{};
        if (Decided()) co_return;
        volume = GetVolume();
        if (volume < walkMinVol) {
            // The 60th quiet sample in a row leaves before it is stored, so a recording ends on 59
            // quiet ones. A louder sample in between starts the count again.
            if (++quiet == kQuietToEnd) {
                StartRoutine("ReadVolDo", ReadVolDo());
                co_return;
            }
        } else {
            quiet = 0;
        }
        vols.push_back(volume);
    }
    if (World* w = world.Get()) w->End(EndType::lose, kTalkedTooLong);
}

engine::Routine Player45::ReadVolDo() {
    if (Node* face = Need(kHeadInit)) Tween::Fade(NodeRef(face), 1, 0.2f);
    co_await engine::Wait(1);
    for (size_t i = 0; i < vols.size(); ++i) {
        co_await engine::NextFixedStep{};
        if (Decided()) co_return;
        volume = vols[i];
        // The jump takes the loudest of this sample and the next two, so a shout still rising
        // counts at its height: 5, 9, 7 jumps with 9.
        if (volume >= jumpMinVol) {
            // Every loud sample has two after it: the recording ends on a run of quiet ones.
            const auto last = vols.begin() + static_cast<std::ptrdiff_t>(std::min(i + 3, vols.size()));
            Jump(VolToJumpSpeed(*std::max_element(vols.begin() + static_cast<std::ptrdiff_t>(i), last)),
                 true);
        } else if (volume >= walkMinVol) {
            Walk();
        }
    }
    co_await engine::Wait(1);
    if (World* w = world.Get()) w->End(EndType::lose, "");
}

void Player45::SwitchDo(const std::string& switch_name) {
    (void)switch_name;
    // Relative, so each lever adds another 8: a target at x 20 goes to 12, then to 4.
    if (Node* target = Need(kTarget)) Tween::MoveX(NodeRef(target), -8, 0.5f).SetRelative();
    Sound_de("move", 0.2f);
}

}  // namespace game
