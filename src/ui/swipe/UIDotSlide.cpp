/*
 * Switches dots by comparing list indexes with the page count and the selected index.
 */
#include "ui/swipe/UIDotSlide.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void UIDotSlide::SetData(int indexSelect, int count) {
    // `_count` starts at -1, so a first count of 0 also reaches `Init`.
    if (count != _count)
        Init(count);
    // An index outside the list leaves every dot unlit.
    for (int index = 0; index < static_cast<int>(dotActives.size()); ++index)
        dotActives[index]->SetActive(index == indexSelect);
}

void UIDotSlide::Init(int count) {
    for (int index = 0; index < static_cast<int>(dots.size()); ++index)
        dots[index]->SetActive(index < count);
    _count = count;
}

REGISTER_COMPONENT(UIDotSlide);

} // namespace ostrabay
