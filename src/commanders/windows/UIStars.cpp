#include "commanders/windows/UIStars.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace ostrabay {

void UIStars::SetData(int star) {
    const int count = star % 10;
    const int rank = star / 10;
    for (int index = 0; index < static_cast<int>(stars.size()); ++index) {
        const bool lit = index < count;
        stars[index]->node().SetActive(lit);
        if (lit && !spritesStar.empty())
            stars[index]->SetSprite(spritesStar[std::min<size_t>(rank, spritesStar.size() - 1)]);
    }
    // Few stars stand apart; four or five overlap to keep the row short.
    if (layoutGroup)
        layoutGroup->SetSpacing(count < 4 ? -10.0f : -25.0f);
}

REGISTER_COMPONENT(UIStars);

} // namespace ostrabay
