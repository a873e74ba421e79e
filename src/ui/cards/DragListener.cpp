/*
 * Forwards drag events to the slider given in Setup, and ignores them until there is one. During a
 * drag it shifts the content's x itself and has the slider place the cards again at once.
 */
#include "ui/cards/DragListener.h"

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "ui/cards/CardSlider.h"

namespace ostrabay {

void DragListener::Setup(CardSlider& cardSlider) {
    _cardSlider = &cardSlider;
}

void DragListener::OnBeginDrag(const PointerEvent&) {
    if (CardSlider* slider = _cardSlider.get())
        slider->OnBeginDrag();
}

void DragListener::OnDrag(const PointerEvent& event) {
    CardSlider* slider = _cardSlider.get();
    if (!slider)
        return;
    const Canvas* canvas = node().GetComponentInParent<Canvas>();
    // The delta is brought to canvas units: 100 at a scale factor of 2 moves the strip by 50.
    const float units = canvas ? event.delta.x / canvas->scaleFactor() : event.delta.x;
    RectTransform& content = slider->content();
    content.SetAnchoredPosition(content.anchoredPosition() + Vec2(units, 0));
    slider->OnScrollValueChanged();
}

void DragListener::OnEndDrag(const PointerEvent&) {
    if (CardSlider* slider = _cardSlider.get())
        slider->OnEndDrag();
}

REGISTER_COMPONENT(DragListener);

} // namespace ostrabay
