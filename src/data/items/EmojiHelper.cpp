#include "data/items/EmojiHelper.h"

#include "engine/core/Format.h"

namespace ostrabay {

std::string EmojiHelper::ChestKey(ChestID chestID) {
    constexpr int FirstKeySprite = 2; // After the coin and the gem.
    return Format("<sprite={0}>", FirstKeySprite + EnumIndex(chestID));
}

} // namespace ostrabay
