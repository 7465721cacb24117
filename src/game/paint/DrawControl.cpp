/*
 * Runs the paint screen: steps through draw types and their frames, saves canvases as PNG files
 * and keeps the brush settings. Start places the types in a row, loads saved pictures when an
 * existing folder is edited and routes the canvas's buttons to ButtonDown. There "ok" saves
 * through SaveToPng and moves on to the next frame, the next type or the Head scene; draw_type and
 * frameNo name the canvas being worked on. Head's statics decide which folder is written. Draw
 * reads the brush statics, and lockScreen stops both strokes and ButtonDown while the panel is
 * open.
 */
#include "game/paint/DrawControl.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "engine/io/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Ad.h"
#include "game/core/Game.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/paint/Draw.h"
#include "game/paint/Head.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;

engine::Color DrawControl::brush_col{0, 0, 0, 1};
int DrawControl::brush_size = 100;
bool DrawControl::lockScreen = false;

namespace {

// The whole text must be a number: "12px" fails because p stops before end, and empty text fails
// with an error code. out may have been written even when the result is false.
bool ParseInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

bool Locked(const char* key, int item) {
    return !Game::demo && !Rms::GetAdOpen(key, item);
}

}  // namespace

void DrawControl::OnDestroy() {
    // A panel open when the screen is left must not freeze the strokes of the next paint screen.
    lockScreen = false;
}

void DrawControl::ResetStatics() {
    brush_col = {0, 0, 0, 1};
    brush_size = 100;
    lockScreen = false;
}

void DrawControl::Start() {
    lockScreen = false;
    cav = Need(kCanvas);
    brush_col = Rms::GetDrawColor();
    brush_size = Rms::GetDrawSize();
    draws = Need(kDraws);
    Node* par = draw_par.Get();
    if (!par || TypeCount() == 0) {
        Log::Write("err: the paint screen has no draw types");
        return;
    }

    // In a row, one slide apart.
    for (int i = 0; i < TypeCount(); ++i) par->Child(i)->SetLocalPosition(engine::Vec2{kTypeSpacing * i, 0});
    // Slides are measured from the parent's starting x. The parent's scale applies to the spacing
    // of its children, so at scale 0.5 one step is 640 * 0.5 = 320.
    par_x0 = par->LocalPosition().x;
    move_dis = kTypeSpacing * par->LocalScale().x;

    // Head sets new_paint_index above 0 when an empty folder is picked and puts it back to 0 in
    // its own Start, so 0 here means that an existing folder is being edited.
    const bool isNew = Head::new_paint_index > 0;
    Log::Line("is new paint=", engine::BoolText(isNew));
    if (!isNew) {
        Log::Write("into old paint");
        const int folder = Head::GetSelectFolderIndex();
        if (folder <= 0) Log::Write("err: folder 0 is the built-in faces; drawings here can't be saved");
        for (int i = 0; i < TypeCount(); ++i) {
            for (int k = 0; k < FrameCount(i); ++k) {
                Node* f = Frame(i, k);
                // Draw::Awake clears its canvas, so the frame is activated before its picture is
                // loaded; an Awake that came after the load would wipe it.
                f->SetActive(true);
                if (Draw* d = GetDrawImg(i, k)) CopyToRt(Tool::GetDrawPath(folder, FileName(i, k)), *d);
                if (k > 0) f->SetActive(false);
            }
        }
    } else {
        // A new set starts without the next button, so its types are reached through "ok", which
        // saves first; PreDraw brings the button back.
        Tool::SetActive(next_tr.Get(), false);
    }
    for (int i = 1; i < TypeCount(); ++i) par->Child(i)->SetActive(false);
    EnterDrawType(0);
    Tool::SetActive(pre_tr.Get(), false);
    if (Node* d = draws.Get(); d && d->ChildCount() > 0) Tool::ChooseName(d, d->Child(0)->name, -1, "");

    // Listeners, tweens and delayed calls hold a Ref and test it instead of using this directly,
    // as they may run after the screen has gone.
    engine::Ref<DrawControl> self(this);
    if (Node* c = cav.Get())
        for (engine::Button* bt : c->GetComponentsInChildren<engine::Button>(true))
            bt->AddListener([self](Node* n) {
                if (self) self->ButtonDown(n);
            });
}

int DrawControl::TypeCount() const {
    Node* par = draw_par.Get();
    return par ? par->ChildCount() : 0;
}

int DrawControl::FrameCount(int type) const {
    Node* t = draw_par ? draw_par->Child(type) : nullptr;
    return t ? t->ChildCount() : 0;
}

Node* DrawControl::Frame(int type, int frame) const {
    Node* t = draw_par ? draw_par->Child(type) : nullptr;
    return t ? t->Child(frame) : nullptr;
}

Node* DrawControl::GetCurDraw_type() const {
    return draw_par ? draw_par->Child(draw_type) : nullptr;
}

Draw* DrawControl::GetDrawImg(int type, int frame) const {
    Node* f = Frame(type, frame);
    Node* img = f ? f->Find("layer/0") : nullptr;
    return img ? img->GetComponent<Draw>() : nullptr;
}

// The frame number is added only when a type has several frames: a single-frame "init" gives
// init.png, while "walk" with two gives walk0.png and walk1.png, the names Head asks for in its
// animation.
std::string DrawControl::FileName(int type, int frame) const {
    Node* t = draw_par ? draw_par->Child(type) : nullptr;
    if (!t) return {};
    return t->name + (FrameCount(type) > 1 ? std::to_string(frame) : std::string()) + ".png";
}

void DrawControl::ButtonDown(Node* tr) {
    if (lockScreen || !tr) return;
    Tool::BtLockTime(tr, 0.4f);
    SoundManager::SoundEffects("click", 0.5f);
    const std::string& name = tr->name;
    if (name == "showSet") {
        ShowDrawSet();
    } else if (name == "next") {
        NextDraw();
    } else if (name == "pre") {
        PreDraw();
    } else if (name == "ok") {
        // A failed save stays on this frame, so the drawing isn't left behind.
        if (!SaveToPng()) return;
        if (frameNo + 1 < FrameCount(draw_type))
            NextFrame();
        else if (draw_type + 1 < TypeCount())
            NextDraw();
        else
            Tool::LoadScene("Head", 0.2f);
    } else if (name == "clear") {
        if (Draw* d = GetCurrentImg()) d->Clear();
    } else if (name == "back") {
        Tool::LoadScene("Head", 0.2f);
    }
}

int DrawControl::SaveFolder() const {
    // A new set goes to the folder picked in Head; otherwise the selected folder's files are
    // overwritten. A result of 0 means the built-in face, which SaveToPng refuses.
    return Head::new_paint_index > 0 ? Head::new_paint_index : Head::GetSelectFolderIndex();
}

bool DrawControl::SaveToPng() {
    Draw* d = GetCurrentImg();
    if (!d) {
        Log::Write("err: no canvas to save");
        return false;
    }
    const int folder = SaveFolder();
    const std::string path = folder > 0 ? Tool::GetDrawPath(folder, FileName(draw_type, frameNo)) : "";
    if (path.empty()) {
        Log::Line("err: nowhere to save the drawing (folder ", folder, ")");
        ShowMessage("没有地方保存这张画");
        return false;
    }
    // The gallery makes the folders; one made by hand or removed since is made again.
    const std::string dir = Tool::GetDrawPath(folder, "");
    if (!engine::Files::IsDirectory(dir)) engine::Files::CreateDirectories(dir);
    if (!engine::Png::Save(path, d->Snapshot())) {
        Log::Line("err: save failed :", path);
        ShowMessage("保存失败了，画还在，换个时间再试试");
        return false;
    }
    // The new drawing is worn at once.
    if (Head::new_paint_index > 0) Head::ReordFolderIndex(folder);
    Log::Line("save ok :", path);
    return true;
}

bool DrawControl::CopyToRt(const std::string& path, Draw& canvas) {
    if (path.empty() || !engine::Files::Exists(path)) return false;
    engine::Sprite sp = Tool::LoadSprite(path);
    const auto& src = sp.Source();
    // Only a sprite that holds its pixels can be copied; Load then checks that they fit the
    // canvas.
    if (!src || src->GetKind() != engine::SpriteSource::Kind::Pixels) return false;
    engine::RgbaImage img;
    img.width = static_cast<int>(src->PixelSize().x);
    img.height = static_cast<int>(src->PixelSize().y);
    img.rgba = src->Pixels();
    if (!canvas.Load(img)) {
        Log::Line("bad drawing=", path);
        return false;
    }
    Log::Line("copy =", path);
    return true;
}

void DrawControl::EnterDrawType(int type) {
    for (int k = 0; k < FrameCount(type); ++k) {
        Node* f = Frame(type, k);
        f->SetActive(k == 0);
        // NextFrame hides the head and disables the canvas of the frame it leaves. Both are undone
        // here so that a type can be entered again from its first frame.
        Tool::SetActive(f->Find("head"), true);
        if (Draw* d = GetDrawImg(type, k)) d->SetEnabled(true);
    }
    if (Node* t = GetCurDraw_type(); t && type == draw_type) t->SetActive(true);
}

void DrawControl::NextFrame() {
    if (frameNo + 1 >= FrameCount(draw_type)) return;
    // The finished frame itself stays active beneath the new one; only its head is hidden, and its
    // canvas is disabled so that it takes no more strokes.
    if (Node* f = Frame(draw_type, frameNo)) Tool::SetActive(f->Find("head"), false);
    if (Draw* d = GetCurrentImg()) d->SetEnabled(false);
    ++frameNo;
    Node* f = Frame(draw_type, frameNo);
    f->SetActive(true);
    // The finished frame shows faintly through, to be traced.
    if (Node* layer = f->Find("layer"))
        if (auto* img = layer->GetComponent<engine::Image>()) img->color = {1, 1, 1, 0.94f};
    if (Draw* d = GetCurrentImg()) d->SetEnabled(true);
}

void DrawControl::SlideTo(int type) {
    Node* par = draw_par.Get();
    if (!par) return;
    // A slide still running is killed first, or two tweens would move x at once. With a start x of
    // 0 and a step of 640, type 2 goes to -1280.
    engine::Tween::Kill(par);
    engine::Ref<DrawControl> self(this);
    // To the type's place rather than by one step, so a second slide before the first ends stays in line.
    engine::Tween::LocalMoveX(NodeRef(par), par_x0 - move_dis * static_cast<float>(type), 0.25f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            DrawControl& c = *self;
            // The other types stay visible during the slide and are hidden when it ends. draw_type
            // is read at that moment, not when the slide began.
            for (int i = 0; i < c.TypeCount(); ++i)
                if (i != c.draw_type) c.draw_par->Child(i)->SetActive(false);
            if (Node* d = c.draws.Get(); d && c.draw_type < d->ChildCount())
                Tool::ChooseName(d, d->Child(c.draw_type)->name, -1, "");
        });
}

void DrawControl::NextDraw() {
    if (draw_type + 1 >= TypeCount()) return;
    // The canvas being left is disabled before draw_type changes, since GetCurrentImg follows
    // draw_type.
    if (Draw* d = GetCurrentImg()) d->SetEnabled(false);
    ++draw_type;
    frameNo = 0;
    if (draw_type == TypeCount() - 1) Tool::SetActive(next_tr.Get(), false);
    EnterDrawType(draw_type);
    SlideTo(draw_type);
    Tool::SetActive(pre_tr.Get(), true);
}

void DrawControl::PreDraw(int type) {
    (void)type;
    if (draw_type <= 0) return;
    if (Draw* d = GetCurrentImg()) d->SetEnabled(false);
    --draw_type;
    frameNo = 0;
    if (draw_type == 0) Tool::SetActive(pre_tr.Get(), false);
    EnterDrawType(draw_type);
    SlideTo(draw_type);
    Tool::SetActive(next_tr.Get(), true);
}

void DrawControl::SetColor(engine::Color col) {
    // The static serves Draw at once; the record brings the colour back at the next Start.
    brush_col = col;
    Rms::SetDrawColor(col);
}

void DrawControl::SetSize(int size) {
    brush_size = size;
    Rms::SetDrawSize(size);
}

void DrawControl::ShowDrawSet() {
    Node* c = cav.Get();
    if (!c) return;
    Node* set = c->Find("paintSet");
    if (!set) {
        set = engine::InstantiatePrefab(*scene(), "objs/paintSet", c);
        if (!set) {
            Log::Write("err: no colour and size panel");
            return;
        }
        set->SetLocalPosition(engine::Vec2{0, 0});
        set->SetLocalScale({1, 1});
        // Find looks the panel up by this name, so the next opening reuses it instead of making a
        // second one.
        set->name = "paintSet";
        WirePaintSet(set);
    }
    lockScreen = true;
    set->SetActive(true);

    Log::Line("color info=", Rms::GetAdInfo(Rms::DRAW_COLOR_INFO_KEY));
    Log::Line("size info=", Rms::GetAdInfo(Rms::DRAW_SIZE_INFO_KEY));
    // Applied at every opening, so a badge disappears once its item has been unlocked.
    auto badge = [](Node* bt, bool locked) {
        if (locked)
            Game::AddAdIcon(bt);
        else if (Node* ad = bt->Find("ad"))
            Game::RemoveObj(ad);
    };
    if (Node* colors = set->Find("color"))
        for (int i = 0; i < colors->ChildCount(); ++i) {
            Node* bt = colors->Child(i);
            badge(bt, Locked(Rms::DRAW_COLOR_INFO_KEY, i));
            auto* img = bt->GetComponent<engine::Image>();
            // The current colour is shown by scale and found by exact match with the button's
            // image colour; a saved colour that matches none leaves them all at 1.
            const float sca = img && img->color == brush_col ? 1.2f : 1.0f;
            bt->SetLocalScale({sca, sca});
        }
    if (Node* sizes = set->Find("size"))
        for (int i = 0; i < sizes->ChildCount(); ++i) {
            Node* bt = sizes->Child(i);
            badge(bt, Locked(Rms::DRAW_SIZE_INFO_KEY, i));
            int size = 0;
            // Size buttons are named by their number: with brush_size 100 the one named "100" is
            // enlarged.
            const float sca = ParseInt(bt->name, size) && size == brush_size ? 1.2f : 1.0f;
            bt->SetLocalScale({sca, sca});
        }
}

void DrawControl::WirePaintSet(Node* set) {
    // Once, when the panel is made: it is only hidden and shown afterwards.
    engine::Ref<DrawControl> self(this);
    NodeRef setRef(set);
    auto on = [](Node* bt, std::function<void()> fn) {
        if (auto* b = bt ? bt->GetComponent<engine::Button>() : nullptr)
            b->AddListener([fn](Node*) {
                SoundManager::SoundEffects("click", 0.5f);
                fn();
            });
    };
    on(set->Find("bc"), [self, setRef] {
        if (self && setRef) self->ClosePaintSet(setRef.Get());
    });
    for (const char* group : {"color", "size"}) {
        Node* g = set->Find(group);
        if (!g) continue;
        const bool color = std::string_view(group) == "color";
        for (int i = 0; i < g->ChildCount(); ++i) {
            NodeRef bt(g->Child(i));
            // i is the item's place in its group and also the index its unlock is looked up under,
            // so reordering the children would shift unlocks to other items.
            on(bt.Get(), [self, setRef, bt, i, color] {
                if (!self || !setRef || !bt) return;
                if (color)
                    self->PickColor(setRef.Get(), bt.Get(), i);
                else
                    self->PickSize(setRef.Get(), bt.Get(), i);
            });
        }
    }
}

void DrawControl::PickColor(Node* set, Node* bt, int i) {
    // For a locked item the badge is noted first, then the video is asked for under a name such as
    // "color-3" for item 3. The brush doesn't change and the panel stays open.
    if (Locked(Rms::DRAW_COLOR_INFO_KEY, i)) {
        Ad::ad_icon = bt->Find("ad");
        Ad::ShowRewardedVideo("color-" + std::to_string(i));
        return;
    }
    Ad::ad_icon = {};
    Tool::SelectSca(bt->Parent(), bt, 1.2f);
    if (auto* img = bt->GetComponent<engine::Image>()) SetColor(img->color);
    engine::Ref<DrawControl> self(this);
    NodeRef setRef(set);
    Tool::ObjDelayDo(set, 0.3f, [self, setRef] {
        if (self && setRef) self->ClosePaintSet(setRef.Get());
    });
}

void DrawControl::PickSize(Node* set, Node* bt, int i) {
    if (Locked(Rms::DRAW_SIZE_INFO_KEY, i)) {
        Ad::ad_icon = bt->Find("ad");
        Ad::ShowRewardedVideo("size-" + std::to_string(i));
        return;
    }
    int size = 0;
    // A name that isn't a number above 0 is refused before anything changes, so brush_size and the
    // record keep their values.
    if (!ParseInt(bt->name, size) || size <= 0) {
        Log::Line("err: size button ", bt->name);
        return;
    }
    Ad::ad_icon = {};
    Tool::SelectSca(bt->Parent(), bt, 1.2f);
    SetSize(size);
    engine::Ref<DrawControl> self(this);
    NodeRef setRef(set);
    Tool::ObjDelayDo(set, 0.3f, [self, setRef] {
        if (self && setRef) self->ClosePaintSet(setRef.Get());
    });
}

// Hiding the panel and lifting the lock belong together: ShowDrawSet turns lockScreen on, and if
// it stayed on neither Draw nor ButtonDown would respond.
void DrawControl::ClosePaintSet(Node* paintSet_obj) {
    Tool::SetActive(paintSet_obj, false);
    lockScreen = false;
}

void DrawControl::ShowMessage(const std::string& text) {
    Node* msg = Need(kMsg);
    auto* t = msg ? msg->GetComponent<engine::Text>() : nullptr;
    if (!t) return;
    t->text = text;
    Tool::ShowSaid(msg, 3);
}

}  // namespace game
