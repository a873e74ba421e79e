// A horizontal carousel of equal cards with one wider place, the focus: after a drag or a tap on a card the strip
// glides so that a card stands in the focus. It reports how far each card is in view, and where it snaps.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "ui/cards/CardHolder.h"
#include "ui/cards/DragListener.h"

#include <climits>
#include <utility>
#include <vector>

namespace ostrabay {

class CardSlider : public Component {
public:
    static constexpr int NoneIndex = INT_MIN;
    // Seconds of game time: the settling after a release, and the glide.
    static constexpr double SettleSeconds = 0.15;
    static constexpr float GlideSeconds = 0.15f;

    // How much of each card is in view, from 0 to 1, after every placement.
    Signal<const std::vector<float>&> onScrollValueChanged;
    // The card that a snap brings into the focus.
    Signal<int> onScrollClamping;

    std::vector<Ref<RectTransform>> RuntimeSetup(int numberCard);
    void AfterRuntimeSetup() { OnScrollValueChanged(); }
    void TurnDragOnOff(bool isOn);
    void OnCardBtnPressed(int iCard);

    int PointerToIndex(float pointer) const;
    float IndexToPointer(int index) const;
    float GetCurrentPointer() const;
    std::pair<int, int> GetMinMaxFirstIndexHasCard() const;
    float viewSize() const { return _viewSize; }

    void OnScrollValueChanged();
    void OnBeginDrag();
    void OnEndDrag();
    RectTransform& content() const { return *_content; }

private:
    Routine Clamp(int target);

    Ref<RectTransform> _scrollRect;
    Ref<DragListener> _dragListener;
    Ref<CardHolder> _cardHolder;
    Ref<Node> _cardSample;
    Ref<RectTransform> _content;
    int _numberCardInView = 4;
    float _normalDistance = 50;
    int _focusIndex = 1;
    bool _bigFocus = true;
    float _bigDistance = 100;

    int _numberCard = 0;
    std::vector<Ref<RectTransform>> _cards;
    float _viewSize = 0;
    float _cardSize = 0;
    float _pointerFocusBefore = 0;
    float _pointerFocusAfter = 0;
    int _focusIndexBefore = 0;
    int _focusIndexAfter = 0;
    float _dCardNormal = 0;
    float _dCardBig = 0;
    Routine _ieClamp;
    std::vector<float> _cardsInOut;
    float _cardSize_1 = 0;

    FIELDS(CardSlider, _scrollRect, _dragListener, _cardHolder, _cardSample, _content, _numberCardInView,
           _normalDistance, _focusIndex, _bigFocus, _bigDistance)
};

} // namespace ostrabay
