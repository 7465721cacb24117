#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"

namespace game {

class Draw;

// The paint screen: one canvas per frame of each draw type (a head state: "init", "walk" with two
// frames, ...), slid through one type at a time. "ok" saves the frame shown as
// <data folder>/<folder>/<state>[frame].png and moves on; after the last frame it goes back to the gallery.
// The colour and size panel, some of whose items a rewarded video unlocks, stops all painting while open.
class DrawControl : public engine::Behaviour {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kCanvas{"Canvas"};
    static constexpr engine::NodePath kDraws{"Canvas/Draws"};
    static constexpr engine::NodePath kMsg{"Canvas/msg"};
    static constexpr engine::NodePath kNeeds[] = {kDraws, kMsg};

    engine::NodeRef draw_par;  // child i: draw type i, named after its head state
    engine::NodeRef next_tr, pre_tr;

    static engine::Color brush_col;
    static int brush_size;
    static bool lockScreen;
    static constexpr float kTypeSpacing = 640;

    void ButtonDown(engine::Node* tr);
    // Saves the frame shown; false (the drawing stays on the canvas, the reason on the screen) if it can't.
    bool SaveToPng();
    Draw* GetDrawImg(int draw_type, int frame_no) const;
    Draw* GetCurrentImg() const { return GetDrawImg(draw_type, frameNo); }
    engine::Node* GetCurDraw_type() const;
    // Loads a saved drawing into a canvas; false, with the canvas as it was, when there is none to use.
    bool CopyToRt(const std::string& path, Draw& canvas);
    void NextFrame();
    void NextDraw();
    void PreDraw(int type = 0);
    void SetSize(int size);
    void SetColor(engine::Color col);
    void ShowDrawSet();
    void ClosePaintSet(engine::Node* paintSet_obj);

    int DrawType() const { return draw_type; }
    int FrameNo() const { return frameNo; }
    // The file a frame is saved as ("walk1.png"), without the folder.
    std::string FileName(int type, int frame) const;
    static void ResetStatics();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int TypeCount() const;
    int FrameCount(int type) const;
    engine::Node* Frame(int type, int frame) const;
    // Shows draw type `type` ready for its first frame: frame 0 taking strokes, later frames hidden
    // (their pictures stay).
    void EnterDrawType(int type);
    void SlideTo(int type);
    void WirePaintSet(engine::Node* set);
    void PickColor(engine::Node* set, engine::Node* bt, int i);
    void PickSize(engine::Node* set, engine::Node* bt, int i);
    void ShowMessage(const std::string& text);
    int SaveFolder() const;

    int draw_type = 0;
    int frameNo = 0;
    float move_dis = kTypeSpacing;
    float par_x0 = 0;
    engine::NodeRef draws, cav;
};

}  // namespace game
