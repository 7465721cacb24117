/*
 * Gives the engine's type registry a text name for each UI component and for the fields it
 * exposes. One function does it in a single pass, with one chained Add/Field expression per
 * component that ties each field name to a C++ member through a member pointer. The strings stand
 * apart from the C++ names: renaming a member leaves them as they were, while changing a string
 * changes the name by which the field is known outside.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/Registry.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiTypes(Registry& reg) {
    reg.Add<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
    // No position is listed among these fields; Game::AddAdIcon, for one, places its icon through
    // the node's local position.
    reg.Add<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    // "imageType" is the one name here that differs from its member, Image::type.
    reg.Add<Image>("Image")
        .Field("color", &Image::color)
        .Field("raycastTarget", &Image::raycastTarget)
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);
    // color and raycastTarget are spelled out again for Image, RawImage and Text, so a new field
    // common to the three has to be added to each chain.
    reg.Add<RawImage>("RawImage")
        .Field("color", &RawImage::color)
        .Field("raycastTarget", &RawImage::raycastTarget)
        .Field("target", &RawImage::target)
        .Field("sprite", &RawImage::sprite)
        .Field("uvRect", &RawImage::uvRect);
    reg.Add<Text>("Text")
        .Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget)
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("wrap", &Text::wrap);
    // Click handlers aren't among the fields; they are attached in code with AddListener, as the
    // advertisement card does for its close button.
    reg.Add<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("transition", &Button::transition)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("target", &Button::target);
    // The range and the value are bound as separate members, so nothing in this chain keeps value
    // between minValue and maxValue.
    reg.Add<Slider>("Slider")
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("interactable", &Slider::interactable);
    reg.Add<ScrollView>("ScrollView")
        .Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movementType", &ScrollView::movementType)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("clip", &ScrollView::clip);
}

}  // namespace engine
