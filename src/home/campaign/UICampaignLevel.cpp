/*
 * Fills one level's cell of the swipe row from its controller. The number follows from the cell's
 * index alone, while the picture, lock, stars and boss mark are set together from the level's
 * data.
 */
#include "home/campaign/UICampaignLevel.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/campaign/CampaignLevelController.h"
#include "state/progress/MapProgress.h"

#include <array>

namespace ostrabay {

namespace {

Color ColorAt(const std::vector<Color>& colors, size_t index) {
    return index < colors.size() ? colors[index] : Color::White;
}

} // namespace

void UICampaignLevel::SetIndex(int index) {
    UISwipeMenuItem::SetIndex(index);
    if (Label* label = textLevel.get())
        label->SetText(std::to_string(index + 1));
}

void UICampaignLevel::SetData(const CampaignLevelController& level, bool isActive, bool isLock) {
    goActive->SetActive(isActive);
    goLock->SetActive(!isActive);
    goStars->SetActive(isActive);
    icon->SetSprite(level.GetIcon());
    // A locked level takes tint 2 whatever isLock says; a playable one takes 1 before it is
    // cleared and 0 after. A tint absent from the list falls back to white.
    icon->SetColor(ColorAt(colors, !isActive ? 2 : isLock ? 1 : 0));
    if (isActive) {
        const IslandDificultyProgress& stars = level.UserData().GetOrCreateDificultyProgress(level.Difficulty());
        const std::array won = {stars.isWin, stars.allHouseSurvive, stars.battleAllowPlayTime};
        for (size_t index = 0; index < goListStars.size() && index < won.size(); ++index)
            goListStars[index]->SetActive(won[index]);
    }
    if (Image* boss = iconBoss.get()) {
        const bool shown = level.HasBoss() || level.HasElite();
        if (Node* marker = boss->node().parent())
            marker->SetActive(shown);
        // A level with both a boss and an elite shows the boss's sprite.
        const size_t sprite = level.HasBoss() ? 0 : 1;
        if (shown && sprite < spritesIconBoss.size())
            boss->SetSprite(spritesIconBoss[sprite]);
    }
}

REGISTER_COMPONENT(UICampaignLevel);

} // namespace ostrabay
