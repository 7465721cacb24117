#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/hero/Player.h"

namespace game {

// The spitting levels: the hero stands still facing a man on his right and, instead of jumping, spits. A
// loud voice sends a gob up and to the right at 45 degrees, the faster the louder; a soft voice does
// nothing, and the hero never walks. Where the gob lands decides the level: on the man he sits down (the
// win), on the ground the man laughs (a miss loses). On the first start the two talk first; then he must
// spit before the man loses patience. Levels 118 to 120 build on this.
class Player117 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kTemplate{"world/slaver_template"};
    static constexpr engine::NodePath kMan{"world/man"};
    static constexpr engine::NodePath kSaid{"world/said"};
    static constexpr engine::NodePath kSaid1{"world/said1"};
    static constexpr engine::NodePath kNeeds[] = {kTemplate, kMan, kSaid, kSaid1};
    // The intro's talk: levels 117 and 118 only.
    static constexpr engine::NodePath kSaids{"world/saids"};

    // The intro's record, one for levels 117 and 118: it plays on the first of them.
    static constexpr const char* kFlashRecord = "flash_117";
    // Where he stands to spit.
    static constexpr float kPlaceX = -2.2f;
    // How long he may stand there without spitting, from the moment he may: after the intro, and on a
    // later start (two and a half seconds from the start, of which the man's dare takes one).
    static constexpr float kFirstLimit = 8, kLaterLimit = 1.5f;
    static constexpr float kIntroSaid = 2, kLaterSaid = 1;

    Player117() {
        lose_str = "对不起,我猪头！";
        redo_str = "吐吐吐";
        // He stands still: his face follows his spitting, not his feet.
        autoHeadLook = false;
    }

    std::string lost_str;  // the line when the time runs out without a gob

    float MinVolDo() override { return 0; }
    float MaxVolDo() override { return Spitting(); }

    bool Spat() const { return spitting; }
    engine::Node* Man() const { return man.Get(); }
    // The man sits down, `after` seconds from now, and the level is won; false if it was decided already.
    bool ManSitDown(float after, engine::NodeRef gob = {});
    // Shows the pose `name` of `holder` (the man, a gob): its poses are the children with a sprite; the
    // rest (his parrying zone, gobs stuck on him) stay as they are.
    static void Pose(engine::Node* holder, std::string_view name);
    // A gob hit the hero / the man (level 119 counts them): true when that decides the duel.
    virtual bool HitOnHero() { return false; }
    virtual bool HitOnMan() { return false; }
    // A gob entered the man's parrying zone (levels 118 and 120).
    virtual void ManKeep() {}

protected:
    void Start() override;
    // What the level does once it is set up: levels 117 and 118 the intro and the time limit.
    virtual void Begin();
    float Spitting();
    // A fresh copy of the gob template, active and named as a flying gob, its spitter `by`; where the
    // template is, or at `at`.
    engine::Node* NewGob(engine::Node* by, const engine::Node* at = nullptr);
    // Stops the man's idle motion.
    void StillMan();

    engine::NodeRef slaver_template, man;
    bool spitting = false;

private:
    engine::Routine Intro(bool first);
    engine::Routine TimeLimit(float limit);
    engine::Routine SitDown(float after, engine::NodeRef gob);
};

// A gob, on the template and on every copy. It counts for the side that spat it and never meets its own
// spitter; what it lands on decides by that node's name.
class Slaver117 : public engine::Behaviour {
public:
    static constexpr const char* kFlying = "slaver";
    static constexpr const char* kParried = "0";

    // The node that spat it, the hero or the man.
    engine::NodeRef spitter;

    void OnContactEnter(const engine::Contact& c) override;
    void OnTriggerEnter(const engine::Contact& c) override;
    // Stops where it is: its body no longer moves.
    void Stop();
    // Splashes and is gone a moment later.
    void Splash();

private:
    bool FromHero() const;
    bool OwnSpitter(const engine::Node* n) const;
    void Missed();

    bool landed_ = false;
};

}  // namespace game
