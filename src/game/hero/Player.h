#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/core/EndType.h"
#include "game/core/Tool.h"
#include "game/hero/MicPhone.h"

namespace engine {
class Body;
class Image;
}  // namespace engine

namespace game {

class World;

// The hero of every level. The voice routine samples the loudness while the level is being played and
// calls one of three hooks: silence, walk (past the walking threshold) or jump (past the jumping one);
// level scripts derive from Player and give the voice another meaning. The hero's looks follow what he
// does; touching "die", "die_hide", "win", "groundDown" and levers is handled here.
class Player : public MicPhone {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kHead{"./head"};
    static constexpr engine::NodePath kHeadInit{"./head/init"};
    static constexpr engine::NodePath kBody{"./body"};
    static constexpr engine::NodePath kGroundCheck{"./groundCheck"};
    static constexpr engine::NodePath kWorld{"world"};
    static constexpr engine::NodePath kGrounds{"world/grounds"};
    static constexpr engine::NodePath kCanvas{"Canvas"};
    static constexpr engine::NodePath kNeeds[] = {kHeadInit, kBody, kGroundCheck, kWorld, kGrounds, kCanvas};

    float minJumpSpeed = 7;
    bool jumpSpeedVar = false;
    float walkSpeed = 3;
    float walkMinVol = 1.2f;
    float jumpMinVol = 8;
    bool maxVol_continuity = true;
    bool test = false;
    bool showFlash = false;
    std::string win_str;
    // The line a loss shows unless something in the level gives its own, and the retry button's caption;
    // empty: the end screen's own.
    std::string lose_str;
    std::string redo_str;

    // --- movement
    virtual int AtGround();
    void Walk();
    float VolToJumpSpeed(float vol) const;
    bool Jump(float speed, bool sound);
    virtual float MinVolDo();
    virtual float MaxVolDo();
    virtual float MuteDo();
    engine::Routine MinMaxVolDo();
    void StopVolDo();
    void StartVolDo();
    float JumpAng() const { return jumpAng_; }
    void SetJumpAng(float a) { jumpAng_ = a; }
    void ShowVolImg();
    // How full the meter is at this loudness: half full at the jumping threshold.
    float VolFill(float vol) const { return vol / (jumpMinVol * 2); }

    // --- looks and speech
    virtual void SetHead();
    void ToHead(std::string_view key);
    void ToBody(std::string_view name, float t = -1, std::string_view name0 = "");
    void PlayerSaid(engine::Node* said, int type, float time, Callback func = {});
    void SetHeadLook();
    virtual void SwitchDo(const std::string& switch_name);
    void Sound_de(const std::string& path, float de);
    void Sound_shield(const std::string& path, float t);
    void GetStrInfo(engine::Node* col);
    // The timed routine behind Tool::ShowSaids.
    engine::Routine ShowSaids_(engine::NodeRef said_parent, float t, Callback func);

    float Volume() const { return volume; }
    // Seconds of game time since a reading last reached the walking threshold (since the start if none has).
    double QuietFor() const;
    engine::Body* Rig() const;
    engine::Node* Head() const { return head.Get(); }
    engine::Node* BodyTr() const { return body_tr.Get(); }
    World* GetWorld() const;

    void OnContactEnter(const engine::Contact& c) override;
    void OnTriggerEnter(const engine::Contact& c) override;
    void FixedUpdate() override;
    void OnAppFocus(bool focused) override;

protected:
    void Awake() override;
    void Start() override;
    void InitData();

    engine::Ref<engine::Body> rig;
    engine::Ref<World> world;
    engine::NodeRef world_tr, grounds, canvas, head, body_tr, groundCheck;
    float y_dir = 1;
    int groundAngle = 0;
    bool groundAngEnalbe = false;
    bool startVolDo = true;
    bool autoHeadLook = true;
    engine::Sprite initSprite;
    bool groundDown_sound = true;
    engine::Ref<engine::Image> vol_img;

private:
    void GetEndImgPath(engine::Node* col);
    void PlaceVolMarks();
    void EndLevel(EndType type, const std::string& line);

    float jumpAng_ = 70;
    double heardAt_ = 0;
    float marksFor_[2] = {-1, -1};  // the thresholds the meter's marks stand at
    float sound_time = 0;
    bool openMaxVol = true;
    bool bug0 = true;
    // The routine's own state.
    float minVol0 = 0, minVol1 = 0;
};

}  // namespace game
