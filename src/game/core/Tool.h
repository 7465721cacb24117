#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

#include "engine/render/Sprite.h"

namespace game {

using Callback = std::function<void()>;

// Small operations every screen and level script uses: delays on the game clock, the one scene loader
// with its lock, 2D geometry, screen bounds, node operations, speech bubbles, the player's drawn heads.
class Tool {
public:
    // --- timing (game clock; delays survive scene changes, callers guard against vanished nodes)
    static void Delay_do(Callback func, float time);
    // Calls func every `time` seconds, `no` times (-1: without end). Remembered for StopRepeatDo; a second
    // one replaces the memory (the first goes on).
    static void RepeatDo(Callback func, float time, int no);
    static void StopRepeatDo();
    // A delay that belongs to `tr`: if the node goes first, func is never called.
    static void ObjDelayDo(engine::Node* tr, float de_time, Callback func);

    // --- scenes
    // The game's scene changes: after de_time; a request while one is pending is dropped.
    static void LoadScene(const std::string& name, float de_time);
    // The three changes that bypass the lock (start-up, the end of the intro, a hint's way back).
    static void LoadSceneAtOnce(const std::string& name);
    static bool LoadSceneLocked() { return loadScene_lock; }

    // --- geometry (world units, degrees counter-clockwise from +X)
    static engine::Vec2 GetPosition(engine::Vec2 startPosition, float ang, float dis);
    static float GetAngle(engine::Vec2 startPt, engine::Vec2 endPt);
    static bool FloatEqual(float f0, float f1, float inv);
    static bool InScore(float nob, float center_val, float inv);
    static bool InAngRange(float ang0, float range);
    static bool IsCollision(const engine::Node* tr0, const engine::Node* tr1, float dis);
    static void ChangeX(engine::Node* tr, float x);
    // 'l', 'r', 'u', 'd': the main camera's view edges in world units.
    static float GetScreenBound(char c);
    static bool IsOutScreen(const engine::Node* tr, float inv_x, float inv_y);

    // --- nodes
    static void SetActive(engine::Node* tr, bool b);
    static engine::Node* GetTrans(engine::Node* tr, std::string_view name, std::string_view name1);
    static engine::Node* ChooseName(engine::Node* tr_parent, std::string_view name, float showTime,
                                    std::string_view name0);
    static void CloseTri(engine::Node* tr, float t);
    static void SelectSca(engine::Node* par, engine::Node* child, float sca);
    static void BtLockTime(engine::Node* tr, float t);
    static bool passData(std::string_view data_str);

    // --- speech bubbles
    static void ShowSaid(engine::Node* said, float t, Callback func = {});
    static void ShowSaids(engine::Node* said_parent, float t, Callback func = {});

    // --- heads and sprites
    // The chosen head set ("head_folder"): 0 is the built-in faces.
    static int HeadFolder();
    // The chosen set's face `name`: its drawing, else the set's "init" drawing, else the built-in face,
    // so a missing or damaged file never leaves the hero without a face.
    static engine::Sprite GetHeadSprite(std::string_view name);
    // The same for a given set (the head gallery shows sets that are not worn yet).
    static engine::Sprite GetHeadSprite(int folder, std::string_view name);
    static void SetHeadSprite(engine::Node* tr, std::string_view name);
    static void SetHeadSprite(std::string_view scenePath, std::string_view name);
    // A player's drawing from the data folder; no sprite (and "file null=" in the log) when it is missing, or
    // ("bad drawing=") when it is not a readable 128x128 PNG.
    static engine::Sprite LoadSprite(const std::string& path);
    static void ChangeSp(engine::Node* ori, engine::Node* to);
    static void ChangeSp(engine::Node* ori, const engine::Sprite& sp);

    // --- files in the data folder
    static std::string GetDrawPath(int folder, std::string_view fileName_full);
    static void DeleteAllFile(const std::string& fullPath);

    // Static state back to a fresh start (tests).
    static void ResetStatics();

    static engine::Tween tween;
    static float timeCount;
    static bool loadScene_lock;
};

}  // namespace game
