#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/levels/Level131.h"

namespace game {

// The last level: as 17-7, but the office ends in a choice whose every way loses (carry it back and be
// robbed on the way, eat it, or refuse and be asked again). The job is won by not doing it: waiting
// waitTime seconds with the buckets still on the ground, the man comes and sends him home.
class Player132 : public Player131 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kMan{"world/man"};
    static constexpr engine::NodePath kSaid3{"world/said3"};
    static constexpr engine::NodePath kSaids2{"world/saids2"};
    static constexpr engine::NodePath kSaids3{"world/saids3"};
    static constexpr engine::NodePath kSaids6{"world/saids6"};
    static constexpr engine::NodePath kSaids7{"world/saids7"};
    static constexpr engine::NodePath kBackTri{"world/back_tri"};
    static constexpr engine::NodePath kLoot{"world/loot"};
    static constexpr engine::NodePath kBadMan{"world/loot/badMan"};
    static constexpr engine::NodePath kBadMan1{"world/loot/badMan1"};
    static constexpr engine::NodePath kSaids4{"world/loot/saids4"};
    static constexpr engine::NodePath kSaids5{"world/loot/saids5"};
    static constexpr engine::NodePath kEndChoose{"Canvas/endChoose"};
    static constexpr engine::NodePath kBack{"Canvas/endChoose/back"};
    static constexpr engine::NodePath kEat{"Canvas/endChoose/eat"};
    static constexpr engine::NodePath kOver{"Canvas/endChoose/over"};
    static constexpr engine::NodePath kEndEat{"Canvas/endEat"};
    static constexpr engine::NodePath kEndEatBc{"Canvas/endEat/bc"};
    static constexpr engine::NodePath kPongo{"Canvas/endEat/pongo"};
    static constexpr engine::NodePath kKneel{"./body/kneel"};
    static constexpr engine::NodePath kNeeds[] = {
        kMan,    kSaid3,  kSaids2,    kSaids3, kSaids6, kSaids7, kBackTri, kLoot,     kBadMan, kBadMan1,
        kSaids4, kSaids5, kEndChoose, kBack,   kEat,    kOver,   kEndEat,  kEndEatBc, kPongo,  kKneel};

    static constexpr const char* kBadEnd = "唉，屎事难料!";
    // Where the man comes to send him home; where the test switch puts him, at the office door.
    static constexpr engine::Vec2 kManAt{-3, -0.72f}, kTestEndAt{8.4f, -0.47f};
    // How far the robber drops, to the yard's floor.
    static constexpr float kBadManY = -0.19f;

    bool testEnd = false, testLoot = false;  // go straight to the office's scene / the robbery
    int waitTime = 70;                       // seconds of not doing the job that win

    void OnTriggerEnter(const engine::Contact& c) override;
    // A button of the choice panel.
    void OnChoose(engine::Node* tr);

protected:
    void Start() override;
    void ToBulidDo() override;

private:
    void ShowMan(bool b);
    engine::Routine WaitToWin();
    engine::Routine EndChoose();
    engine::Routine Over();
    engine::Routine Eat();
    engine::Routine Loot();
    // The closing picture.
    void ShowEndEat();
    // The white flash of the closing picture's backdrop.
    void Lightning();

    engine::NodeRef man, endChoose;
};

}  // namespace game
