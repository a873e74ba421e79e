// One level of the campaign window's swipe row: its island's picture, its number, whether it can be played, the
// stars won at its difficulty and the mark of a boss or an elite.
#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Sprite.h"
#include "ui/swipe/UISwipeMenuItem.h"

#include <vector>

namespace ostrabay {

class CampaignLevelController;
class Image;
class Label;
class Node;

class UICampaignLevel : public UISwipeMenuItem {
public:
    // isActive: the level can be played; isLock: it is playable but not yet cleared.
    void SetData(const CampaignLevelController& level, bool isActive, bool isLock);
    void SetIndex(int index) override;

private:
    Ref<Node> goActive;
    Ref<Node> goLock;
    Ref<Image> icon;
    // The picture's tint: playable and cleared, playable and not yet cleared, locked.
    std::vector<Color> colors;
    Ref<Node> goStars;
    std::vector<Ref<Node>> goListStars; // won, every house standing, within the time
    OptionalRef<Image> iconBoss;
    std::vector<Sprite> spritesIconBoss; // a boss, an elite
    OptionalRef<Label> textLevel;

    FIELDS(UICampaignLevel, goActive, goLock, icon, colors, goStars, goListStars, iconBoss, spritesIconBoss, textLevel)
};

} // namespace ostrabay
