/*
 * Clones the sample into the centre holder and then, card by card, turns a pointer, the card's
 * place before any stacking, into a position, a scale and a parent. Setup must run before
 * PlaceCard, since it sets the card size and the two edges that decide whether a card is in view.
 * CardSlider places the cards in index order, and the sibling order in the side holders depends on
 * that.
 */
#include "ui/cards/CardHolder.h"

#include "engine/core/Format.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace ostrabay {

std::vector<Ref<RectTransform>> CardHolder::Setup(Node& cardSample, int numberCard, float viewSize, float cardSize) {
    _cardSize = cardSize;
    _pointerStart = 0;
    // The last place where a whole card still fits: 850 for a view of 1050 and cards of 200.
    _pointerEnd = viewSize - cardSize;
    for (Node* holder : {left.get(), center.get(), right.get()})
        holder->DestroyChildren();
    std::vector<Ref<RectTransform>> cards;
    for (int index = 0; index < numberCard; ++index) {
        Node& card = Clone(cardSample, center.get());
        card.SetActive(true);
        card.SetName(Format("{0}-{1}", cardSample.name(), index));
        cards.push_back(&card.RequireComponent<RectTransform>());
    }
    cardSample.SetActive(false);
    return cards;
}

void CardHolder::PlaceCard(RectTransform& card, float pointer) {
    const float band = _cardSize * static_cast<float>(_nPadCard);
    const float edgeScale = 1 - _padScale * static_cast<float>(_nPadCard);
    float x = pointer;
    float scale = 1;
    Node& node = card.node();
    if (pointer >= _pointerStart && pointer <= _pointerEnd) {
        if (node.parent() != center.get())
            node.SetParent(center.get());
    } else if (pointer < _pointerStart) {
        node.SetParent(left.get());
        // With cards placed in index order, the one nearest the view ends up last here; on the
        // right, SetAsFirstSibling has the same effect.
        node.SetAsLastSibling();
        const float stack = _pointerStart - band * _padSize;
        if (pointer > _pointerStart - band) {
            const float u = band == 0 ? 0 : std::clamp((pointer - _pointerStart) / -band, 0.f, 1.f);
            // Cards of 200 give a band of 400 and a stack at -40: a pointer of -200 has u = 0.5,
            // so x is -20 and the scale 0.9.
            x = _pointerStart + (stack - _pointerStart) * u;
            scale = 1 + u * (edgeScale - 1);
        } else {
            x = stack;
            scale = edgeScale;
        }
    } else {
        node.SetParent(right.get());
        node.SetAsFirstSibling();
        // The extra band * _padScale is the width a stacked card loses by shrinking, so with x as
        // the left edge both stacks stick out equally far.
        const float stack = _pointerEnd + band * (_padSize + _padScale);
        if (pointer < _pointerEnd + band) {
            const float u = band == 0 ? 0 : std::clamp((pointer - _pointerEnd) / band, 0.f, 1.f);
            x = _pointerEnd + (stack - _pointerEnd) * u;
            scale = 1 + u * (edgeScale - 1);
        } else {
            x = stack;
            scale = edgeScale;
        }
    }
    card.SetAnchoredPosition({x, card.anchoredPosition().y});
    node.SetLocalScale(Vec3(scale));
}

REGISTER_COMPONENT(CardHolder);

} // namespace ostrabay
