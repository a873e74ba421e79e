#include "battle/hud/HudLooks.h"

#include "data/commanders/CommanderExts.h"
#include "ui/items/IBaseItem.h"

namespace ostrabay {

Sprite HudLooks::ClassIcon(DefenderClassID classID) {
    switch (classID) {
    case DefenderClassID::Shield: return Sprite::Find("icons/shield");
    case DefenderClassID::Spear: return Sprite::Find("icons/spear");
    case DefenderClassID::Bow: return Sprite::Find("icons/bow");
    case DefenderClassID::Mage: return Sprite::Find("icons/staff");
    default: return Sprite::Find("icons/sword");
    }
}

Sprite HudLooks::RarityFrame(CommanderID commanderID) {
    constexpr int FirstCommanderFrame = 2;
    return IBaseItem::RarityBackground(static_cast<int>(CommanderExts::ToRarityID(commanderID)) + FirstCommanderFrame);
}

} // namespace ostrabay
