// Moves a card slider's strip with the finger and tells the slider when a drag begins and ends.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace ostrabay {

class CardSlider;

class DragListener : public Component, public DragHandler {
public:
    void Setup(CardSlider& cardSlider);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Ref<CardSlider> _cardSlider;

    FIELDS(DragListener)
};

} // namespace ostrabay
