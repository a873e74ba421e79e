// Places the cards of a card slider: those in view at their place, those beyond either edge shrunk and stacked there.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace ostrabay {

class CardHolder : public Component {
public:
    // Replaces the cards with `numberCard` copies of the sample, in order.
    std::vector<Ref<RectTransform>> Setup(Node& cardSample, int numberCard, float viewSize, float cardSize);
    void PlaceCard(RectTransform& card, float pointer);

private:
    Ref<Node> left;
    Ref<Node> center;
    Ref<Node> right;
    // How many card widths the edge stacks span, and how far they sit out and shrink per card width.
    int _nPadCard = 2;
    float _padSize = 0.1f;
    float _padScale = 0.1f;
    float _cardSize = 0;
    float _pointerStart = 0;
    float _pointerEnd = 0;

    FIELDS(CardHolder, left, center, right, _nPadCard, _padSize, _padScale)
};

} // namespace ostrabay
