/*
 * Maps between slots, the numbered resting places along the strip, and pointers, their x
 * positions, and moves the cards from slot to slot. The content's x is the one scroll state: it is
 * the place of card 0, and the others follow one slot apart. A drag or the glide in Clamp changes
 * that x and then calls OnScrollValueChanged, which has the holder place the cards and reports
 * their visible shares. RuntimeSetup must come first and AfterRuntimeSetup next, since the setup
 * itself places nothing.
 */
#include "ui/cards/CardSlider.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

std::vector<Ref<RectTransform>> CardSlider::RuntimeSetup(int numberCard) {
    // Without a wide focus its gap becomes the normal one, and the formulas below then give evenly
    // spaced cards.
    if (!_bigFocus)
        _bigDistance = _normalDistance;
    _numberCard = numberCard;
    _dragListener->Setup(*this);
    _cardSize = _cardSample->RequireComponent<RectTransform>().size().x;
    // Two wide gaps flank the focus and the rest are normal: four cards of 200 with gaps of 100
    // and 50 need 800 + 200 + 50 = 1050.
    _viewSize = _cardSize * static_cast<float>(_numberCardInView) + 2 * _bigDistance +
                _normalDistance * static_cast<float>(_numberCardInView - 3);
    _scrollRect->SetSize({_viewSize, _scrollRect->size().y});
    _content->SetSize({_viewSize, _content->size().y});
    _cardsInOut.assign(static_cast<size_t>(numberCard), 0.f);
    _cardSize_1 = _cardSize > 0 ? 1 / _cardSize : 0;
    _focusIndexBefore = _focusIndex - 1;
    _focusIndexAfter = _focusIndex + 1;
    _pointerFocusBefore = (_cardSize + _normalDistance) * static_cast<float>(_focusIndex - 1);
    _pointerFocusAfter = _pointerFocusBefore + 2 * (_cardSize + _bigDistance);
    _dCardNormal = _cardSize + _normalDistance;
    _dCardBig = _cardSize + _bigDistance;
    _cards = _cardHolder->Setup(*_cardSample, numberCard, _viewSize, _cardSize);
    for (int index = 0; index < numberCard; ++index) {
        if (Button* button = _cards[index]->node().GetComponentInChildren<Button>()) {
            button->onClick.RemoveAll(this);
            button->onClick.Add(this, [this, index] { OnCardBtnPressed(index); });
        } else {
            Log::Error("Card setup fail!");
        }
    }
    return _cards;
}

void CardSlider::TurnDragOnOff(bool isOn) {
    _dragListener->SetEnabled(isOn);
}

// With those sizes and the focus at 1, slots 0 to 3 lie at 0, 300, 600 and 850. Slots below 0 or
// past the view are valid too and go on at the normal spacing.
float CardSlider::IndexToPointer(int index) const {
    if (index < _focusIndexBefore)
        return _pointerFocusBefore - _dCardNormal * static_cast<float>(_focusIndexBefore - index);
    if (index > _focusIndexAfter)
        return _pointerFocusAfter + _dCardNormal * static_cast<float>(index - _focusIndexAfter);
    return _pointerFocusBefore + _dCardBig * static_cast<float>(index - _focusIndexBefore);
}

// Gives the slot at or below the pointer, also left of the focus, where ceil rounds away from it:
// -100 gives slot -1, which lies at -250.
int CardSlider::PointerToIndex(float pointer) const {
    if (pointer >= _pointerFocusBefore && pointer <= _pointerFocusAfter)
        return _focusIndexBefore + static_cast<int>(std::floor((pointer - _pointerFocusBefore) / _dCardBig));
    if (pointer < _pointerFocusBefore)
        return _focusIndexBefore - static_cast<int>(std::ceil((_pointerFocusBefore - pointer) / _dCardNormal));
    return _focusIndexAfter + static_cast<int>(std::floor((pointer - _pointerFocusAfter) / _dCardNormal));
}

float CardSlider::GetCurrentPointer() const {
    return _content->anchoredPosition().x;
}

// The slots where card 0 may rest. With a wide focus at 1, six cards give -4 to 1, so that the
// first and the last can both reach it; otherwise the strip stops at its ends, and four in view
// give -2 to 0.
std::pair<int, int> CardSlider::GetMinMaxFirstIndexHasCard() const {
    if (_bigFocus)
        return {_focusIndex - _numberCard + 1, _focusIndex};
    return {_numberCard < _numberCardInView ? 0 : _numberCardInView - _numberCard, 0};
}

void CardSlider::OnScrollValueChanged() {
    const float pointer = GetCurrentPointer();
    const int slot = PointerToIndex(pointer);
    const float a = IndexToPointer(slot);
    const float b = IndexToPointer(slot + 1);
    // Each card covers the same fraction of the way between its own two slots, which keeps uneven
    // gaps in step: at pointer 150, t is 0.5 and cards 0, 1 and 2 stand at 150, 450 and 725.
    const float t = a == b ? 0.f : std::clamp((pointer - a) / (b - a), 0.f, 1.f);
    for (int index = 0; index < static_cast<int>(_cards.size()); ++index) {
        const float from = IndexToPointer(slot + index);
        const float place = from + t * (IndexToPointer(slot + index + 1) - from);
        _cardHolder->PlaceCard(*_cards[index], place);
        // A card cut by an edge of the view gets a partial share: card 3, then at 975, has (1050 -
        // 975) / 200 = 0.375.
        float share = 1;
        if (place < -_cardSize || place > _viewSize)
            share = 0;
        else if (place < 0)
            share = (place + _cardSize) * _cardSize_1;
        else if (place > _viewSize - _cardSize)
            share = (_viewSize - place) * _cardSize_1;
        _cardsInOut[index] = share;
    }
    onScrollValueChanged(_cardsInOut);
}

void CardSlider::OnBeginDrag() {
    // A glide still running would pull against the finger.
    _ieClamp.Stop();
}

void CardSlider::OnEndDrag() {
    _ieClamp.Stop();
    _ieClamp = Clamp(NoneIndex);
}

void CardSlider::OnCardBtnPressed(int iCard) {
    _ieClamp.Stop();
    // Clamp takes the slot of card 0: with the focus at 1, bringing card 3 there means slot -2.
    _ieClamp = Clamp(_focusIndex - iCard);
}

Routine CardSlider::Clamp(int target) {
    if (target == NoneIndex) {
        co_await Delay(SettleSeconds);
        const float pointer = GetCurrentPointer();
        const int slot = PointerToIndex(pointer);
        // The nearer slot wins, and the higher one on a tie.
        target = pointer - IndexToPointer(slot) < IndexToPointer(slot + 1) - pointer ? slot : slot + 1;
    }
    const auto [least, most] = GetMinMaxFirstIndexHasCard();
    target = std::clamp(target, least, most);
    const Vec2 goal{IndexToPointer(target), _content->anchoredPosition().y};
    const float speed = std::abs(goal.x - _content->anchoredPosition().x) / GlideSeconds;
    // Sent before the glide but after the limits, so without a wide focus the card named can
    // differ from the one tapped.
    onScrollClamping(_focusIndex - target);
    while (glm::dot(goal - _content->anchoredPosition(), goal - _content->anchoredPosition()) >= 1e-10f) {
        const Vec2 at = _content->anchoredPosition();
        const float step = speed * Time::deltaTime();
        const float left = glm::length(goal - at);
        // The speed is fixed from the whole distance; the last step lands exactly on the goal,
        // which ends the loop without overshooting.
        _content->SetAnchoredPosition(left <= step ? goal : at + (goal - at) / left * step);
        OnScrollValueChanged();
        co_await NextFrame();
    }
}

REGISTER_COMPONENT(CardSlider);

} // namespace ostrabay
