/*
 * Runs a level in two stages, a song the voice must keep up and then a series of throws. Flash
 * chooses where to begin: a stored record of a finished song leads straight to the throws,
 * otherwise Song runs first and hands over to ThrowObj. The voice handlers do little but set or
 * clear `songed`, which Song samples, and mirror the hero once `startThrow` is on. Each water
 * throw arms `throwWater`, and the first particle to arrive disarms it, so a throw counts as one
 * hit. The routines look the world up again after their waits, since it may be gone or decided by
 * then.
 */
#include "game/levels/Level124.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/Globe.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level124 {
constexpr float kSwapPause = 1;  // after each swap, and each sung character
constexpr float kQuiet = 0.1f;
constexpr float kSongStep = 1;
constexpr engine::Vec2 kWordTo{3, -3};
constexpr float kWordSmall = 0.1f, kWordBig = 0.2f;
// The song has 13 characters, so the last index sung is 13 - 3 = 10, the eleventh character.
constexpr int kSongEnds = 3;  // the song stops this many characters before its end
constexpr float kSaid3Time = 1, kThrowsAfter = 2;
constexpr float kThrowEvery = 2, kPanForce = 120, kWaterSpeed = 4;
constexpr float kCatchAfter = 1, kCatchReach = 1;
constexpr float kWashTime = 2;
constexpr float kDim = 0.3f, kDimTime = 0.2f, kSaidsEach = 1, kWindowAfter = 2, kSaid2Time = 2;
constexpr float kPlayAfter = 4;

// The byte length of the UTF-8 character that starts with `lead`.
int CharBytes(unsigned char lead) {
    // The top bits of the lead byte give the length: 0xE6, which starts 滚, masked with 0xF0 is
    // 0xE0, hence 3. Whatever matches none of the tests counts as 4, so the result is at least 1
    // and the loops that step by it always move on.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    return 4;
}
}  // namespace level124

// Hops from lead byte to lead byte; the song's 39 bytes, three to a character, give 13.
int Player124::SongLength() {
    int n = 0;
    for (size_t at = 0; at < kSong.size();
         at += static_cast<size_t>(level124::CharBytes(static_cast<unsigned char>(kSong[at]))))
        ++n;
    return n;
}

// Walks from the start for each call, as characters can differ in length. An index outside the
// song, negative ones included, gives an empty string.
std::string Player124::SongChar(int i) {
    size_t at = 0;
    for (int k = 0; at < kSong.size(); ++k) {
        const size_t len = static_cast<size_t>(level124::CharBytes(static_cast<unsigned char>(kSong[at])));
        if (k == i) return std::string(kSong.substr(at, len));
        at += len;
    }
    return "";
}

float Player124::MuteDo() {
    songed = false;
    return level124::kQuiet;
}

float Player124::Sing() {
    songed = true;
    // Mirrors him about x = 0, so 2 becomes -2. Flash sets startThrow only when it skips the song;
    // in the throws that follow the song a sound leaves him where he is.
    if (startThrow) Tool::ChangeX(node(), -node()->Position().x);
    return level124::kSwapPause;
}

engine::Routine Player124::Flash() {
    World* w = world.Get();
    if (!w) co_return;
    w->isFollow = false;
    if (Rms::GetSetRecond("flash_124") || showFlash) {
        co_await ShowerIntro(level124::kSaidsEach, level124::kWindowAfter);
        w->Screen(level124::kDim, level124::kDimTime, false);
        co_await engine::Wait(1);
        Node* talk = Need(kSaids2);
        Tool::ShowSaids(talk, level124::kSaid2Time);
        co_await engine::Wait(level124::kPlayAfter);
        // The world is fetched anew because the waits above may have outlived it, and play must
        // not be switched on after the level is decided.
        if (!(w = world.Get()) || w->Decided()) co_return;
        w->SetGState(GameState::playing);
        StartRoutine("Song", Song());
        co_return;
    }
    ShowerOff();
    // -1 is the fallback for a song that has no record yet; Song stores 1 when it is finished.
    if (Rms::GetRecord(kSongRecord, -1) == -1 || showSong) {
        StartRoutine("Song", Song());
    } else {
        // Set before the throws start, so that Sing already moves him while the first one is
        // pending.
        startThrow = true;
        // The first throw waits as long as the others between them: one at once would land before the
        // voice is even heard.
        StartRoutine("ThrowObj", ThrowObj(-1, level124::kThrowEvery));
    }
}

engine::Routine Player124::Song() {
    co_await engine::Wait(level124::kSongStep);
    World* w = world.Get();
    if (!w || w->Decided()) co_return;
    // The first check comes one step after the start: whoever is silent at that moment loses,
    // while a later silence only sends the song back to its beginning.
    if (!songed) {
        w->End(EndType::lose, "");
        co_return;
    }
    NodeRef word(Need(kWord));
    if (!word) co_return;
    auto* text = word->GetComponent<engine::WorldText>();
    const engine::Vec3 start = word->Position();
    const int last = SongLength() - level124::kSongEnds;
    for (int i = 0;;) {
        if (!(w = world.Get()) || w->Decided() || !word) co_return;
        // The flag is sampled once per sung character, so a silence that begins and ends between
        // two samples goes unnoticed. While silent the loop polls every fixed step instead, and
        // the song restarts as soon as the voice is back.
        if (!songed) {
            // A pause: the song starts over.
            ToHead("init");
            ToBody("stand");
            i = 0;
            if (text) text->text.clear();
            co_await engine::NextFixedStep{};
            continue;
        }
        ToHead("jump");
        ToBody(kYell.Name());
        if (text) text->text = SongChar(i);
        // The previous character's tweens last as long as the wait between characters and may
        // still be running; they are stopped before position and scale are reset, or they would
        // pull the word away from its start.
        Tween::Kill(word);
        word->SetPosition(start);
        word->SetLocalScale({level124::kWordSmall, level124::kWordSmall});
        Tween::Scale(word, level124::kWordBig, level124::kSongStep);
        Tween::Jump(word, level124::kWordTo, 1, 1, level124::kSongStep).OnComplete([word, start] {
            if (word) word->SetPosition(start);
        });
        if (i == last) {
            // Stored before the throws begin, so a loss to the pans still lets the next try skip
            // the song.
            Rms::Record(kSongRecord, 1);
            Tool::ShowSaids(Need(kSaids3), level124::kSaid3Time);
            co_await engine::Wait(level124::kThrowsAfter);
            if (text) text->text.clear();
            ToHead("init");
            ToBody("stand");
            // Pans only, the first without delay; startThrow stays false here.
            StartRoutine("ThrowObj", ThrowObj(1, 0));
            co_return;
        }
        ++i;
        co_await engine::Wait(level124::kSongStep);
    }
}

// Throws until the count runs out, which is the win. With throwNo at 6 the throws come 0, 2, 4, 6,
// 8 and 10 seconds after the lead, and the win at 12, so the last throw also gets its full
// interval to land.
engine::Routine Player124::ThrowObj(int type, float lead) {
    if (lead > 0) co_await engine::Wait(lead);
    Node* tp = Need(kWaterTp);
    engine::Ref<engine::ParticleSystem> stream(tp ? tp->GetComponent<engine::ParticleSystem>() : nullptr);
    NodeRef waterTp(tp), pan(Need(kPan)), basin(Need(kPan1));
    // Remembered once, as the same pan node is used again for later throws and has to go back to
    // its starting height.
    const engine::Vec3 panStart = pan ? pan->Position() : engine::Vec3{};
    for (int count = 0;;) {
        World* w = world.Get();
        if (!w || w->Decided()) co_return;
        if (++count > throwNo) {
            w->End(EndType::win, win_str);
            co_return;
        }
        // The hero's side is read anew for each throw. At x = 2, s is 1: the pan is put at x = -1,
        // flipped, and pushed with +120 towards him. An x of exactly 0 counts as the left side.
        const float s = node()->Position().x > 0 ? 1.0f : -1.0f;
        const int kind = type == -1 ? engine::Random::Int(0, 2) : type;
        if (kind == 1 && pan) {
            pan->SetPosition(panStart);
            pan->SetActive(true);
            const engine::Vec2 sc = pan->LocalScale();
            pan->SetLocalScale({-s * std::fabs(sc.x), sc.y});
            Tool::ChangeX(pan.Get(), -s);
            if (auto* b = pan->GetComponent<engine::Body>()) {
                // Clears what is left of the previous throw's motion, which would otherwise add to
                // the new push.
                b->SetVelocity({0, 0});
                b->AddForce({s * level124::kPanForce, 0});
            }
        } else if (kind == 0) {
            // Arms a single hit: OnParticleCollision takes the first particle and ignores the rest
            // of the stream.
            throwWater = true;
            Tool::ChangeX(waterTp.Get(), -s);
            if (engine::ParticleSystem* e = stream.Get()) {
                e->velocityOverLifetime.x = s * level124::kWaterSpeed;
                e->Play();
            }
            if (basin) {
                basin->SetActive(true);
                Tool::ChangeX(basin.Get(), -s);
                const engine::Vec2 sc = basin->LocalScale();
                basin->SetLocalScale({-s * std::fabs(sc.x), sc.y});
            }
            StartRoutine("Caught", Caught(basin));
            engine::Log::Write("shoot water");
        }
        co_await engine::Wait(level124::kThrowEvery);
    }
}

// A second after a water throw the basin is put away, and the hero loses if he stands within one
// unit of it, measured along x only. With the basin at -1, a hero who swapped from 1.5 to -1.5 is
// 0.5 away and is caught.
engine::Routine Player124::Caught(NodeRef basin) {
    co_await engine::Wait(level124::kCatchAfter);
    if (!basin) co_return;
    basin->SetActive(false);
    World* w = world.Get();
    // He ran into the thrower's side, away from the water he wanted.
    if (w && !w->Decided() && std::fabs(basin->Position().x - node()->Position().x) < level124::kCatchReach)
        w->End(EndType::lose, kCaught);
}

void Player124::OnParticleCollision(Node*) {
    if (!throwWater) return;
    throwWater = false;
    ++washing_a;
    World* w = world.Get();
    if (!w) return;
    // EndAfter is asked only from the washingNo-th hit on; if it returns false, the washing pose
    // is skipped as well.
    if (washing_a >= washingNo && !w->EndAfter(level124::kWashTime, EndType::win, win_str)) return;
    Washing_stand(true);
    StartRoutine("Washed", Washed());
}

engine::Routine Player124::Washed() {
    co_await engine::Wait(level124::kWashTime);
    // After the winning hit he stays in the washing pose, since the level ends after the same
    // kWashTime.
    if (washing_a < washingNo) Washing_stand(false);
}

// --- Pan124

void Pan124::OnContactEnter(const engine::Contact& c) {
    Node* other = c.other;
    if (!other) return;
    Node* hero = c.otherBody;
    if (hero && hero->name == "player") {
        World* w = Globe::world.Get();
        // EndAfter comes first, so that a false from it leaves out both the sound and the
        // renaming.
        if (!w || !w->EndAfter(1, EndType::lose, Player124::kHit)) return;
        SoundManager::SoundEffects("pang1", 0.5f);
        engine::Log::Write("pang1");
        // With the name changed, further contacts with him no longer match "player" and the hit is
        // handled once.
        hero->name += "_";
    } else if (other->name == "ground") {
        // Only hidden, not destroyed: ThrowObj activates the pan again for its next pan throw.
        node()->SetActive(false);
    }
}

}  // namespace game
