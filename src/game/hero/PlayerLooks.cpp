// The hero's second half: his looks, speech, sounds and what his contacts and triggers do.
#include <chrono>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/hero/FrameAnimation.h"
#include "game/hero/Player.h"
#include "game/screens/EndImg.h"
#include "game/screens/StrInfo.h"
#include "game/screens/World.h"

namespace game {

using engine::Contact;
using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Vec2;
using engine::Wait;

// --- looks and speech

void Player::SetHead() {
    Node* h = head.Get();
    if (!h) return;
    const auto started = std::chrono::steady_clock::now();
    if (Tool::HeadFolder() <= 0) {
        if (Node* init = Need(kHeadInit))
            if (auto* sr = init->GetComponent<engine::SpriteRenderer>()) initSprite = sr->sprite;
        return;
    }
    for (const auto& child : h->Children()) {
        if (auto* anim = child->GetComponent<FrameAnimation>()) {
            // The frame count comes from the scene; only the pictures change. A child "walk" with
            // two frames asks for "walk0" and "walk1".
            for (size_t i = 0; i < anim->frames.size(); ++i)
                anim->frames[i] = Tool::GetHeadSprite(child->name + std::to_string(i));
            // Shows the first new frame at once, so the old picture does not stay until the
            // animation next changes it.
            if (auto* sr = child->GetComponent<engine::SpriteRenderer>(); sr && !anim->frames.empty())
                sr->sprite = anim->frames[0];
        } else {
            Tool::SetHeadSprite(child.get(), child->name);
        }
    }
    // Read after the loop, so that it picks up the replaced sprite and not the scene's.
    if (Node* init = Need(kHeadInit))
        if (auto* sr = init->GetComponent<engine::SpriteRenderer>()) initSprite = sr->sprite;
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Log::Line("IO加载", secs);
}

void Player::ToHead(std::string_view key) {
    Tool::ChooseName(head.Get(), key, -1, "");
}

void Player::ToBody(std::string_view name, float t, std::string_view name0) {
    Tool::ChooseName(body_tr.Get(), name, t, name0);
}

// Places the bubble half a unit above the hero and half a unit sideways per step of type: -1 is to
// his left, 0 straight above, 1 to his right. The bubble keeps its own z. With no bubble, func is
// not called.
void Player::PlayerSaid(Node* said, int type, float time, Callback func) {
    if (!said) return;
    const engine::Vec3 p = node()->Position();
    said->SetPosition(engine::Vec3{p.x + static_cast<float>(type) * 0.5f, p.y + 0.5f, said->Position().z});
    Tool::ShowSaid(said, time, std::move(func));
}

// Picks the face from ground contact and velocity. It runs on each physics step, so a level that
// sets faces itself must turn autoHeadLook off or they are overwritten.
void Player::SetHeadLook() {
    if (!autoHeadLook || !groundCheck) return;
    engine::Body* b = rig.Get();
    if (!b) return;
    const int g = AtGround();
    const Vec2 v = b->Velocity();
    std::string_view face;
    if (g > 0) {
        // Moving right faster than 0.2 is walking. Otherwise three probes on the ground mean a
        // calm face, and one or two, as at an edge, the alarmed one.
        face = v.x > 0.2f ? "walk" : (g == 3 ? "init" : "alarm");
    } else if (v.y > 0.5f || v.y < -0.1f) {
        face = "jump";
    } else {
        // Stuck in the air (caught on a corner): nudge once if nothing moves for a second.
        if (bug0 && v.Length() < 0.01f) {
            // Cleared before the timer starts, so the following steps do not queue one each; the
            // nudge sets it again.
            bug0 = false;
            NodeRef self(node());
            engine::Ref<engine::Body> body(b);
            engine::Ref<Player> me(this);
            Tool::Delay_do(
                [self, body, me] {
                    // The hero may be gone when the second is up, so the callback holds references
                    // and checks them all.
                    if (!self || !body || !me) return;
                    if (body->Velocity().Length() < 0.001f) {
                        self->Translate(Vec2{0.01f, 0});
                        me->bug0 = true;
                    }
                },
                1);
        }
        return;
    }
    ToHead(face);
}

// Hook for levels with levers. It receives the lever's name as it was before OnTriggerEnter
// renames it.
void Player::SwitchDo(const std::string& switch_name) {
    (void)switch_name;
}

void Player::Sound_de(const std::string& path, float de) {
    SoundManager::SoundEffectsDelay(path, de);
}

// Plays an effect and makes the voice routine skip listening for t seconds before its next
// reading.
void Player::Sound_shield(const std::string& path, float t) {
    SoundManager::SoundEffects(path, 0.5f);
    sound_time = t;
}

void Player::GetStrInfo(Node* col) {
    // Once the outcome is decided, its line is too.
    if (!col || (world && world->Decided())) return;
    if (auto* info = col->GetComponent<StrInfo>(); info && info->Enabled()) {
        Globe::strInfo = info->str;
        // An empty win line leaves the earlier one standing, whereas the general line above is
        // replaced even by an empty one.
        if (!info->win_str.empty()) win_str = info->win_str;
    }
}

void Player::GetEndImgPath(Node* col) {
    if (!col || (world && world->Decided())) return;
    if (auto* img = col->GetComponent<EndImg>()) Globe::img_name = img->img_path;
}

void Player::EndLevel(EndType type, const std::string& line) {
    if (World* w = world.Get()) w->End(type, line);
}

// Shows the children one after another, t seconds each, then waits 0.3 s and calls func: three
// bubbles at 2 s put the call at about 6.3 s. If the parent is missing or disappears on the way,
// func is not called.
engine::Routine Player::ShowSaids_(NodeRef said_parent, float t, Callback func) {
    if (!said_parent) co_return;
    const int n = said_parent->ChildCount();
    for (int i = 0; i < n; ++i) {
        Node* parent = said_parent.Get();
        if (!parent) co_return;
        // Held by reference because the bubble may be destroyed during the wait below.
        NodeRef child(parent->Child(i));
        if (child) child->SetActive(true);
        co_await Wait(t);
        if (child) child->SetActive(false);
    }
    if (func) {
        co_await Wait(0.3);
        func();
    }
}

// --- contacts

void Player::OnContactEnter(const Contact& c) {
    Node* other = c.other;
    if (!other) return;
    // Comes before the tag checks, because the object touched may carry the very line that a win
    // passes on.
    GetStrInfo(other);
    GetEndImgPath(other);
    if (other->tag == "die") {
        EndLevel(EndType::lose, "");
    } else if (other->tag == "die_hide") {
        // The hazard is drawn from now on, so the player sees what he ran into.
        if (auto* sr = other->GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(true);
        EndLevel(EndType::lose, "");
    } else if (other->tag == "win") {
        EndLevel(EndType::win, win_str);
    }
}

void Player::OnTriggerEnter(const Contact& c) {
    Node* tri = c.other;
    if (!tri) return;
    GetStrInfo(tri);
    GetEndImgPath(tri);
    if (tri->tag == "die") {
        EndLevel(EndType::lose, "");
        return;
    }
    if (tri->tag == "win") EndLevel(EndType::win, win_str);
    if (tri->tag == "groundDown") {
        tri->SetActive(false);
        // The effect lasts through a one-second pause in listening.
        if (groundDown_sound) Sound_shield("accident", 1);
        return;
    }
    if (tri->name == "switch1" || tri->name == "switch2" || tri->name == "switch") {
        // Copied because the node's name changes below while SwitchDo still needs the original.
        const std::string name = tri->name;
        tri->SetLocalScale({-1, 1});
        SoundManager::SoundEffects("de", 0.5f);
        NodeRef lever(tri);
        // The turned lever stays visible for 0.2 s before it goes; it may be destroyed sooner,
        // hence the reference.
        Tool::Delay_do(
            [lever] {
                if (lever) lever->SetActive(false);
            },
            0.2f);
        SwitchDo(name);
        // "switch1" becomes "switch1_", so entering it again before it disappears does not work
        // the lever twice.
        tri->name += "_";
    }
}

}  // namespace game
