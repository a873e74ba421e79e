/*
 * Turns a commander's class, rarity and ID into sprites, through a fixed table, a shifted rarity
 * number and a name built from the enum's.
 */
#include "battle/hud/HudLooks.h"

#include "data/commanders/CommanderExts.h"
#include "engine/core/Enum.h"
#include "ui/items/IBaseItem.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace ostrabay {

Sprite HudLooks::ClassIcon(DefenderClassID classID) {
    switch (classID) {
    case DefenderClassID::Shield: return Sprite::Find("icons/shield");
    case DefenderClassID::Spear: return Sprite::Find("icons/spear");
    case DefenderClassID::Bow: return Sprite::Find("icons/bow");
    case DefenderClassID::Mage: return Sprite::Find("icons/staff");
    // A class without a case of its own gets the sword.
    default: return Sprite::Find("icons/sword");
    }
}

Sprite HudLooks::RarityFrame(CommanderID commanderID) {
    // Added to the rarity's number: rarity 0 takes background 2, rarity 1 takes 3.
    constexpr int FirstCommanderFrame = 2;
    return IBaseItem::RarityBackground(static_cast<int>(CommanderExts::ToRarityID(commanderID)) + FirstCommanderFrame);
}

Sprite HudLooks::SkillIcon(CommanderID commanderID) {
    std::string name = EnumName(commanderID);
    // The parameter is an unsigned char because std::tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return Sprite::Find("AtlasCommander/icon_skill_" + name + "_1");
}

} // namespace ostrabay
