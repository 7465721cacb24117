/*
 * Fills the win screen with the number of tries and lets the next button move on to the following
 * scene.
 */
#include "game/screens/Win.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "game/core/Globe.h"
#include "game/screens/Chapter.h"

namespace game {

void Win::Start() {
    SetImg(true);
    End::Start();
    engine::Node* playNo = Need(kPlayNo);
    engine::Node* first = playNo ? playNo->Child(0) : nullptr;
    auto* t = first ? first->GetComponent<engine::Text>() : nullptr;
    if (!t) {
        engine::Log::Write("err: no play count text");
        return;
    }
    // die_no counts losses, so the winning try is added: after 3 losses the text says 4.
    t->text = "玩了" + std::to_string(Globe::die_no + 1) + "次";
    engine::Log::Line("win: ", t->text);
}

void Win::OnButton(engine::Node* tr) {
    if (tr->name == kNext.Name()) Chapter::ToNextScene();
}

}  // namespace game
