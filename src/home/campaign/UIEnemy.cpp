/*
 * Shows a raider's portrait, found in the commander atlas under the name of its id.
 */
#include "home/campaign/UIEnemy.h"

#include "data/ids/AtlasType.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"

namespace ostrabay {

void UIEnemy::SetData(AttackerID attackerID) {
    icon->SetSprite(Sprite::Find(EnumName(AtlasType::AtlasCommander) + "/" + EnumName(attackerID)));
}

REGISTER_COMPONENT(UIEnemy);

} // namespace ostrabay
