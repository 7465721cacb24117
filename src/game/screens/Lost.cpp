/*
 * Builds the lose screen from state that the level left in Globe: the retry caption and the number
 * of losses. Start decides which of the two help buttons to show, dims their icons when no
 * advertisement is ready and may show an interstitial. OnButton then asks for a rewarded video and
 * falls back to ShowNote.
 */
#include "game/screens/Lost.h"

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Ad.h"
#include "game/core/Game.h"
#include "game/core/Globe.h"
#include "game/core/Tool.h"
#include "game/screens/Chapter.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;

int Lost::TipsThreshold(int sceneNo) {
    if (Game::demo) return 1;
    return sceneNo == 70 ? 4 : 6;
}

int Lost::PassThreshold(int sceneNo) {
    if (Game::demo) return 1;
    return sceneNo == 70 ? 8 : 12;
}

void Lost::Start() {
    SetImg(false);
    End::Start();
    if (!cav) return;
    if (!Globe::endBtStr.empty()) {
        Node* caption = Need(kRedoText);
        if (auto* t = caption ? caption->GetComponent<engine::Text>() : nullptr) t->text = Globe::endBtStr;
        // Cleared once used, so a caption lasts for one lose screen.
        Globe::endBtStr.clear();
    }
    const int n = Chapter::GetSenceNob_current();
    tips_tr = Need(kTips);
    Node* pass = Need(kPass);
    // World::Finish counts the loss before this scene loads, so the current loss is included. On
    // an ordinary level the sixth loss shows the hint alone, moved to x 0; from the twelfth both
    // buttons show and keep their places.
    const bool showTips = Globe::die_no >= TipsThreshold(n);
    const bool showPass = Globe::die_no >= PassThreshold(n);
    if (showTips) Tool::SetActive(tips_tr.Get(), true);
    if (showPass) Tool::SetActive(pass, true);
    // A button alone stands in the middle, not where its pair would put it.
    if (Node* only = showTips && !showPass ? tips_tr.Get() : (showPass && !showTips ? pass : nullptr))
        only->SetLocalPosition(engine::Vec2{0, only->LocalPosition().y});
    Log::Line("lost: die_no=", Globe::die_no, " tips=", engine::BoolText(showTips),
              " pass=", engine::BoolText(showPass));

    const float alpha = Ad::AdReady() ? 1.0f : 0.2f;
    for (engine::NodePath path : {kTipsIcon, kPassIcon}) {
        Node* icon = Need(path);
        if (auto* img = icon ? icon->GetComponent<engine::Image>() : nullptr) img->color.a = alpha;
    }

    if (Ad::ShowInster(2)) {
        NodeRef bar(Need(kAdBar));
        Tool::SetActive(bar.Get(), true);
        // The player may leave within the 3 s, so the callback holds a NodeRef and tests it
        // instead of keeping a bare pointer.
        Tool::Delay_do(
            [bar] {
                if (bar) bar->SetActive(false);
            },
            3);
    }
}

void Lost::OnButton(Node* tr) {
    const std::string& name = tr->name;
    // Other buttons are ignored here. The node's name is also the argument of the video request,
    // so renaming a button changes what is asked for.
    if (name != kPass.Name() && name != kTips.Name()) return;
    // No video to watch: the button stays, and the player hears why nothing happened.
    if (!Ad::ShowRewardedVideo(name)) ShowNote("广告还没准备好，过一会儿再试试");
}

void Lost::ShowNote(const char* text) {
    Node* note = Need(kNote);
    if (!note) return;
    if (auto* t = note->GetComponent<engine::Text>()) t->text = text;
    note->SetActive(true);
    NodeRef ref(note);
    Tool::Delay_do(
        [ref] {
            if (ref) ref->SetActive(false);
        },
        2);
}

}  // namespace game
