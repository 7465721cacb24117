/*
 * Runs the gallery of head drawings: a button per folder, a looped-through demo of the chosen face
 * and the actions on it. Start finds out which folders hold a drawing and restores the recorded
 * choice; after that ButtonDown handles folder buttons, tagged "sign", and the named ones. haveImg
 * decides whether a tap selects a folder or goes on to painting or a video. new_paint_index and
 * select_folder_index are static so that they outlive this screen and tell DrawControl what to
 * load and where to save.
 */
#include "game/paint/Head.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Ad.h"
#include "game/core/Game.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Routine;
using engine::Wait;

int Head::new_paint_index = 0;
int Head::select_folder_index = 0;

namespace {
constexpr const char* kFolderKey = "head_folder";
}

int Head::GetRecordFolderIndex() {
    return Rms::GetRecord(kFolderKey, 0);
}

void Head::ReordFolderIndex(int index) {
    Rms::Record(kFolderKey, index);
}

void Head::ResetStatics() {
    new_paint_index = 0;
    select_folder_index = 0;
}

int Head::FolderCount() const {
    return static_cast<int>(haveImg.size());
}

bool Head::HasDrawing(int folder) const {
    return folder >= 0 && folder < FolderCount() && haveImg[static_cast<size_t>(folder)] == 1;
}

bool Head::Locked(int folder) const {
    return !Game::demo && !Rms::GetAdOpen(Rms::NEW_DRAW_INFO_KEY, folder);
}

void Head::Start() {
    cav = Need(kCanvas);
    // DrawControl takes a value above 0 as a new set, so one left from an earlier painting would
    // turn an edit into a new painting in the wrong folder.
    new_paint_index = 0;
    // Ani moves the face, so its place is noted before the first run; each round starts from it
    // again.
    if (engine::Image* img = aniImg.Get()) pt0 = img->node()->LocalPosition().xy();
    haveImg.assign(panel ? static_cast<size_t>(panel->ChildCount()) : 0, 0);
    // Folder 0 is the built-in face: it always counts as present, and the loops that make and
    // check directories begin at 1.
    if (!haveImg.empty()) haveImg[0] = 1;

    CreateFolder();
    // The record is read before ShowFolderPanel, which checks it against the disk and falls back
    // to 0, and before SelectSca, which enlarges the button of the result.
    select_folder_index = GetRecordFolderIndex();
    ShowFolderPanel();
    Log::Line("select folder no=", select_folder_index);
    SelectSca();

    engine::Ref<Head> self(this);
    if (Node* c = cav.Get())
        for (engine::Button* bt : c->GetComponentsInChildren<engine::Button>(true))
            bt->AddListener([self](Node* n) {
                if (self) self->ButtonDown(n);
            });
}

void Head::CreateFolder() {
    for (int i = 1; i < FolderCount(); ++i) {
        const std::string dir = Tool::GetDrawPath(i, "");
        if (dir.empty() || engine::Files::IsDirectory(dir)) continue;
        if (engine::Files::CreateDirectories(dir))
            Log::Line("create directory:", i);
        else
            Log::Line("err: can't create the drawing folder ", dir);
    }
}

void Head::ShowFolderPanel() {
    for (int i = 1; i < FolderCount(); ++i) {
        Node* bt = panel->Child(i);
        auto* img = bt->GetComponent<engine::Image>();
        const std::string init = Tool::GetDrawPath(i, "init.png");
        if (!init.empty() && engine::Files::Exists(init)) {
            haveImg[static_cast<size_t>(i)] = 1;
            // A damaged drawing shows the built-in face; the folder can still be edited or removed.
            if (img) img->sprite = Tool::GetHeadSprite(i, "init");
        } else {
            haveImg[static_cast<size_t>(i)] = 0;
            if (img && newIcon) img->sprite = newIcon;
            if (Locked(i)) Game::AddAdIcon(bt);
        }
    }
    // The worn set may have gone from the disk, or the record may name no folder of this screen.
    if (!HasDrawing(select_folder_index)) select_folder_index = 0;
    StartAni(0);
}

void Head::SelectSca() {
    for (int i = 0; i < FolderCount(); ++i) {
        Node* bt = panel->Child(i);
        // A scale still on its way up must not carry on after another folder was chosen.
        engine::Tween::Kill(bt);
        if (i == select_folder_index) {
            engine::Tween::Scale(NodeRef(bt), engine::Vec2{1.2f, 1.2f}, 0.2f);
            select_item = bt;
        } else if (bt->LocalScale().x > 1) {
            engine::Tween::Scale(NodeRef(bt), engine::Vec2{1, 1}, 0.2f);
        }
    }
    // The first two buttons show only for a folder other than 0; ButtonDown also refuses "edit"
    // and "removed" for 0.
    if (Node* b = bts.Get())
        for (int i = 0; i < 2 && i < b->ChildCount(); ++i) b->Child(i)->SetActive(select_folder_index != 0);
}

void Head::SetAniFace(const std::string& name) {
    if (engine::Image* img = aniImg.Get()) img->sprite = Tool::GetHeadSprite(select_folder_index, name);
}

void Head::ShowEndObj_(const std::string& name) {
    if (Node* e = endObj.Get())
        for (const auto& ch : e->Children()) ch->SetActive(!name.empty() && ch->name == name);
}

void Head::ShowDialog(bool show) {
    Tool::SetActive(Need(kDialog), show);
}

void Head::StartAni(float delay) {
    StopRoutine("Ani");
    if (delay <= 0) {
        StartRoutine("Ani", Ani());
        return;
    }
    engine::Ref<Head> self(this);
    Tool::ObjDelayDo(node(), delay, [self] {
        if (!self) return;
        // "Ani" is stopped once more after the delay, as another start may have come in meanwhile.
        self->StopRoutine("Ani");
        self->StartRoutine("Ani", self->Ani());
    });
}

Routine Head::Ani() {
    engine::Image* img = aniImg.Get();
    if (!img) co_return;
    NodeRef face(img->node());
    static const char* const kEnds[3] = {"die", "alarm", "win"};
    static const float kEndWait[3] = {0.2f, 0.5f, 0.8f};
    for (int k = 0; k < 3 && face; ++k) {
        ShowEndObj_("");
        // A tween from a stopped run could still be moving the face, so it is killed before the
        // face goes back to pt0.
        engine::Tween::Kill(face.Get());
        face->SetLocalPosition(pt0);
        SetAniFace("init");
        Log::Write("ani set face init");
        co_await Wait(1);

        // Ten turns of 0.2 seconds fill the 2 seconds of this move, so the two must change
        // together. Both moves are relative: 200 here and 150 in the jump end the round 350 to the
        // right of pt0.
        engine::Tween::LocalMoveX(face, 200, 2).SetRelative().SetEase(engine::Ease::Linear);
        for (int j = 0; j < 10; ++j) {
            SetAniFace("walk0");
            co_await Wait(0.1);
            SetAniFace("walk1");
            co_await Wait(0.1);
        }

        engine::Tween::LocalJump(face, engine::Vec2{150, 0}, 200, 1, 1).SetRelative();
        SetAniFace("jump");
        co_await Wait(1);
        SetAniFace("init");
        co_await Wait(0.3);

        ShowEndObj_(kEnds[k]);
        co_await Wait(kEndWait[k]);
        SetAniFace(kEnds[k]);
        co_await Wait(2);
    }
}

void Head::ButtonDown(Node* tr) {
    if (!tr) return;
    Tool::BtLockTime(tr, 0.4f);
    SoundManager::SoundEffects("click", 0.5f);
    if (tr->tag == "sign") {
        int i = -1;
        const std::string& n = tr->name;
        // The whole name must be a folder number in range: with five folders "3" passes, while
        // "3a", "-1" and "5" are refused.
        if (auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), i);
            ec != std::errc() || p != n.data() + n.size() || i < 0 || i >= FolderCount()) {
            Log::Line("err: folder button ", n);
            return;
        }
        StopRoutine("Ani");
        // A folder with a drawing is selected without asking about its lock; only an empty one has
        // to be unlocked.
        if (HasDrawing(i)) {
            select_folder_index = i;
            SelectSca();
            StartAni(0.1f);
        } else if (!Locked(i)) {
            new_paint_index = i;
            Tool::LoadScene("Paint", 0.2f);
        } else {
            // The icon goes, and the folder opens, only when the video has been watched to its end.
            Ad::ad_icon = tr->Find("ad");
            Ad::ShowRewardedVideo("draw-" + std::to_string(i));
            StartAni(0.1f);
        }
        return;
    }
    const std::string& name = tr->name;
    if (name == "edit") {
        // new_paint_index is left at the 0 set in Start, so DrawControl loads the selected
        // folder's pictures and saves back to it.
        if (select_folder_index > 0) Tool::LoadScene("Paint", 0.2f);
    } else if (name == "used") {
        ReordFolderIndex(select_folder_index);
        Tool::LoadScene("Chapter", 0.2f);
    } else if (name == "removed") {
        if (select_folder_index > 0) ShowDialog(true);
    } else if (name == "no") {
        ShowDialog(false);
    } else if (name == "yes") {
        Remove();
    } else if (name == "back") {
        Tool::LoadScene("MainMenu", 0.2f);
    }
}

void Head::Remove() {
    ShowDialog(false);
    const int f = select_folder_index;
    if (f <= 0 || f >= FolderCount()) return;
    Tool::DeleteAllFile(Tool::GetDrawPath(f, ""));
    if (engine::Files::Exists(Tool::GetDrawPath(f, "init.png"))) {
        // Still there (a folder that can't be written): it stays a drawing rather than a locked folder
        // that holds one.
        Log::Line("err: could not remove the drawing in folder ", f);
        return;
    }
    if (Node* bt = select_item.Get())
        if (auto* img = bt->GetComponent<engine::Image>(); img && newIcon) img->sprite = newIcon;
    haveImg[static_cast<size_t>(f)] = 0;
    if (Node* bt = select_item.Get()) Game::AddAdIcon(bt);
    Rms::SetAdOpen(Rms::NEW_DRAW_INFO_KEY, f, '1');
    // The record must not go on naming an emptied folder, so the built-in face is worn instead.
    if (GetRecordFolderIndex() == f) ReordFolderIndex(0);
    // Goes through ButtonDown like a tap on folder 0, which selects it, moves the enlargement and
    // restarts the animation. This comes last because SelectSca points select_item at the new
    // button, while the lines above still need the removed folder's.
    if (Node* zero = panel->Find("0")) ButtonDown(zero);
}

}  // namespace game
