#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace game {

// The head gallery: folder 0 is the built-in faces, folders 1 and up the player's drawings, one PNG per
// head state in <data folder>/<n>/. Selecting a folder plays a small animation of its faces; "used" makes
// the hero wear it, "edit" and an empty folder open the paint screen, "removed" deletes a drawing (after
// the dialog's "yes"). Empty folders are unlocked one by one by a rewarded video.
class Head : public engine::Behaviour {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kCanvas{"Canvas"};
    static constexpr engine::NodePath kDialog{"Canvas/dialog"};
    static constexpr engine::NodePath kNeeds[] = {kDialog};

    engine::NodeRef panel;   // child i: folder i, named "i", tag "sign"
    engine::NodeRef endObj;  // "die", "alarm", "win"
    engine::Ref<engine::Image> aniImg;
    engine::Sprite newIcon;
    engine::NodeRef bts;  // the first two are only for drawn folders

    // 0: the paint screen edits the selected folder; N > 0: it draws anew into folder N.
    static int new_paint_index;

    static int GetRecordFolderIndex();
    static void ReordFolderIndex(int index);
    static int GetSelectFolderIndex() { return select_folder_index; }
    static void ResetStatics();

    void ButtonDown(engine::Node* tr);
    void CreateFolder();
    void ShowFolderPanel();
    void SelectSca();
    void SetAniFace(const std::string& name);
    void ShowEndObj_(const std::string& name);
    void ShowDialog(bool show);

    bool HasDrawing(int folder) const;
    int FolderCount() const;

protected:
    void Start() override;
    engine::Routine Ani();

private:
    void StartAni(float delay);
    void Remove();
    bool Locked(int folder) const;

    static int select_folder_index;

    engine::Vec2 pt0;
    std::vector<int> haveImg;
    engine::NodeRef select_item, cav;
};

}  // namespace game
