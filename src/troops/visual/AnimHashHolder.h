// The animation variants of each group: a group plays one of its variants, drawn at random.
#pragma once

#include "data/ids/AnimType.h"
#include "troops/troop/TroopEnums.h"

#include <span>

namespace ostrabay {

namespace AnimHashHolder {

// In the order the game lists them; empty for None.
std::span<const AnimType> Variants(AnimGroup group);
AnimType GetRandomAnim(AnimGroup group);
// The variant at that index, held within the group.
AnimType GetCustomAnim(AnimGroup group, int animIndex);

} // namespace AnimHashHolder

} // namespace ostrabay
