// The second half of Tool: speech bubbles, drawn heads, sprites and files, screen bounds and buttons.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Rms.h"
#include "game/core/Tool.h"
#include "game/hero/Player.h"
#include "game/paint/Draw.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Sprite;

namespace {
// A drawn head is a paint canvas, a few kilobytes as a PNG.
constexpr int kHeadSide = Draw::img_size;
constexpr size_t kHeadFileBytes = size_t{1} << 20;

engine::Scene* ActiveScene() {
    auto* e = engine::Engine::Current();
    return e ? e->ActiveScene() : nullptr;
}
}  // namespace

// func runs after t even if the bubble's node is gone by then, so it must check its own nodes.
void Tool::ShowSaid(Node* said, float t, Callback func) {
    if (!said) return;
    said->SetActive(true);
    NodeRef ref(said);
    Delay_do(
        [ref, func] {
            if (ref) ref->SetActive(false);
            if (func) func();
        },
        t);
}

// Runs as a routine on the player, so the node "player" must carry a Player; without one func is
// never called.
void Tool::ShowSaids(Node* said_parent, float t, Callback func) {
    engine::Scene* s = ActiveScene();
    Node* p = s ? s->Find("player") : nullptr;
    Player* player = p ? p->GetComponent<Player>() : nullptr;
    if (!player || !said_parent) {
        Log::Write("err: no player for the speech bubbles");
        return;
    }
    player->StartRoutine("ShowSaids_", player->ShowSaids_(NodeRef(said_parent), t, std::move(func)));
}

int Tool::HeadFolder() {
    return Rms::GetRecord("head_folder", 0);
}

Sprite Tool::GetHeadSprite(std::string_view name) {
    return GetHeadSprite(HeadFolder(), name);
}

// For folder 2 and name "cry" the order is cry.png, init.png, then the built-in head/cry.
Sprite Tool::GetHeadSprite(int folder, std::string_view name) {
    const std::string builtIn = "head/" + std::string(name);
    if (folder <= 0) return Sprite::Load(builtIn);
    const std::string pose = GetDrawPath(folder, std::string(name) + ".png");
    // Without this test LoadSprite would log a line for each pose the set lacks.
    if (!pose.empty() && engine::Files::Exists(pose))
        if (Sprite sp = LoadSprite(pose)) return sp;
    if (Sprite sp = LoadSprite(GetDrawPath(folder, "init.png"))) return sp;
    return Sprite::Load(builtIn);
}

// With folder 0 the node keeps the sprite it has. A SpriteRenderer is taken before an Image, so on
// a node with both only the first changes.
void Tool::SetHeadSprite(Node* tr, std::string_view name) {
    if (HeadFolder() == 0 || !tr) return;
    Sprite sp = GetHeadSprite(name);
    if (auto* sr = tr->GetComponent<engine::SpriteRenderer>()) {
        sr->sprite = sp;
    } else if (auto* img = tr->GetComponent<engine::Image>()) {
        img->sprite = sp;
    } else {
        Log::Write("img=null");
    }
}

void Tool::SetHeadSprite(std::string_view scenePath, std::string_view name) {
    engine::Scene* s = ActiveScene();
    SetHeadSprite(s ? s->Find(scenePath) : nullptr, name);
}

Sprite Tool::LoadSprite(const std::string& path) {
    if (path.empty() || !engine::Files::Exists(path)) {
        Log::Line("file null=", path);
        return {};
    }
    // A damaged or foreign file is skipped: the built-in face shows instead. One larger than a head is
    // refused by its size and header, before it is decoded: the gallery loads faces at every change.
    auto image = engine::Png::Load(path, kHeadFileBytes, kHeadSide);
    // Both sides must match exactly, so a smaller picture is refused too.
    if (!image || image->width != kHeadSide || image->height != kHeadSide) {
        Log::Line("bad drawing=", path);
        return {};
    }
    // The pixels are moved out, so image->rgba must not be read after this.
    return Sprite::FromPixels(image->width, image->height, std::move(image->rgba));
}

// Copies from to into ori; both need a SpriteRenderer or nothing changes.
void Tool::ChangeSp(Node* ori, Node* to) {
    if (!ori || !to) return;
    auto* a = ori->GetComponent<engine::SpriteRenderer>();
    auto* b = to->GetComponent<engine::SpriteRenderer>();
    if (a && b) a->sprite = b->sprite;
}

void Tool::ChangeSp(Node* ori, const Sprite& sp) {
    if (!ori) return;
    if (auto* a = ori->GetComponent<engine::SpriteRenderer>()) a->sprite = sp;
}

// Empty without a running engine; LoadSprite treats an empty path as a missing file.
std::string Tool::GetDrawPath(int folder, std::string_view fileName_full) {
    auto* e = engine::Engine::Current();
    if (!e) return {};
    return engine::Files::DataPath(e->Config().dataDir, folder, std::string(fileName_full));
}

// The list is complete before the first delete, so removing files cannot upset the walk.
void Tool::DeleteAllFile(const std::string& fullPath) {
    auto files = engine::Files::ListFiles(fullPath);
    Log::Line("file no=", files.size());
    for (const auto& f : files) {
        Log::Line("delet path=", f);
        engine::Files::Delete(f);
    }
}

// Half the width is the orthographic size times the aspect of the camera's pixel rectangle: size 5
// at 1080x1920 gives 5 * 0.5625 = 2.8125, so a camera at x = 1 has its left edge at -1.8125.
// Returns 0 without a camera or for an unknown letter.
float Tool::GetScreenBound(char c) {
    engine::Scene* s = ActiveScene();
    engine::Camera* cam = s ? engine::Camera::Main(*s) : nullptr;
    if (!cam) return 0;
    const engine::Vec2 screen = cam->ScreenSize();
    const engine::Rect px = cam->PixelRect(screen);
    // A zero height would divide by zero; 9:16 is used instead.
    const float aspect = px.h > 0 ? px.w / px.h : 0.5625f;
    const engine::Vec3 p = cam->node()->Position();
    const float halfH = cam->orthographicSize, halfW = halfH * aspect;
    switch (c) {
        case 'l':
            return p.x - halfW;
        case 'r':
            return p.x + halfW;
        case 'u':
            return p.y + halfH;
        case 'd':
            return p.y - halfH;
        default:
            Log::Write("get bound err");
            return 0;
    }
}

// The margins are fractions of the view, not world units: with edges -2 and 2 and inv_x 0.1, x =
// 2.5 gives vx = 1.125 and is out, x = 2.3 gives 1.075 and is not. Only the node's position
// counts, not the size of its picture.
bool Tool::IsOutScreen(const Node* tr, float inv_x, float inv_y) {
    if (!tr) return false;
    const float l = GetScreenBound('l'), r = GetScreenBound('r'), u = GetScreenBound('u'),
                d = GetScreenBound('d');
    // Without a camera all four edges are 0; this stops the division by zero below and reports the
    // node as not out.
    if (r <= l || u <= d) return false;
    const engine::Vec3 p = tr->Position();
    const float vx = (p.x - l) / (r - l), vy = (p.y - d) / (u - d);
    return vx < -inv_x || vx > 1 + inv_x || vy < -inv_y || vy > 1 + inv_y;
}

void Tool::BtLockTime(Node* tr, float t) {
    auto* bt = tr ? tr->GetComponent<engine::Button>() : nullptr;
    if (!bt) {
        Log::Write("no button");
        return;
    }
    bt->SetEnabled(false);
    // The button may be destroyed before t is over; the Ref then tests false.
    engine::Ref<engine::Button> ref(bt);
    Delay_do(
        [ref] {
            if (ref) ref->SetEnabled(true);
        },
        t);
}

}  // namespace game
