/*
 * Builds a slider of four cards, checks where its slots lie, then presses a card and follows it
 * into the focus. RuntimeSetup makes the cards, and AfterRuntimeSetup follows it before positions
 * are read or a card is pressed.
 */
#include "ui/cards/CardSlider.h"
#include "engine/ui/CanvasFixture.h"

namespace ostrabay {
namespace {

using CardSliderTest = CanvasFixture;

TEST_F(CardSliderTest, ATappedCardGlidesIntoTheFocus) {
    Node& root = BuildCanvas(R"(
        <image id="view" sprite="kit/white" anchor="bottomLeft" pivot="0 0" size="1000 300" component="RectMask DragListener">
          <rect id="strip" anchor="bottomLeft" pivot="0 0" size="1000 300" component="CardSlider" scrollRect="view"
                dragListener="view" cardHolder="holder" cardSample="card" content="strip">
            <rect id="holder" component="CardHolder" anchor="fill" left="left" center="center" right="right">
              <rect id="left" anchor="fill"/><rect id="center" anchor="fill"/><rect id="right" anchor="fill"/>
            </rect>
            <button id="card" anchor="bottomLeft" pivot="0 0" size="200 300"/>
          </rect>
        </image>)");
    auto& slider = Find<CardSlider>(root, "view/strip");
    const auto cards = slider.RuntimeSetup(4);
    slider.AfterRuntimeSetup();
    // The last slot begins at 850 and a card is 200 wide, which makes 1050. The last gap is 250
    // and not 300, so a position is not simply the index times a step.
    EXPECT_EQ(slider.viewSize(), 1050);
    for (const auto& [slot, at] : std::vector<std::pair<int, float>>{{0, 0}, {1, 300}, {2, 600}, {3, 850}})
        EXPECT_EQ(slider.IndexToPointer(slot), at) << slot;

    std::vector<int> snapped;
    slider.onScrollClamping.Add(&slider, [&](int card) { snapped.push_back(card); });
    slider.OnCardBtnPressed(3);
    RunFor(0.3);
    // The glide ends within the 0.3 s and reports its card once.
    EXPECT_EQ(snapped, std::vector<int>{3});
    EXPECT_FLOAT_EQ(slider.GetCurrentPointer(), -500);
    EXPECT_FLOAT_EQ(cards[3]->anchoredPosition().x, 300);
}

} // namespace
} // namespace ostrabay
