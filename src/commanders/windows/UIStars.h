// A star code drawn as stars: the units digit is how many are lit, the tens digit their rank.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"

#include <vector>

namespace ostrabay {

class UIStars : public Component {
public:
    void SetData(int star);

private:
    std::vector<Ref<Image>> stars;
    // One per rank; a rank past the end uses the last.
    std::vector<Sprite> spritesStar;
    OptionalRef<LinearLayout> layoutGroup;

    FIELDS(UIStars, stars, spritesStar, layoutGroup)
};

} // namespace ostrabay
