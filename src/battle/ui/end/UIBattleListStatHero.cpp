/*
 * Builds the damage ranking anew on each refresh: it pulls the damage per commander through the
 * battle's link, sums it, sorts it from highest to lowest and hands it to the row components the
 * scene supplies. Nothing is kept in between, so closing merely deactivates the node and the next
 * activation ranks afresh.
 */
#include "battle/ui/end/UIBattleListStatHero.h"

#include "battle/ui/BattleWindows.h"
#include "battle/ui/BattleWindowsLink.h"
#include "data/items/BaseItem.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/items/UIBaseItem.h"

#include <algorithm>
#include <cstdint>

namespace ostrabay {

void UIBattleStatHero::SetData(CommanderID commanderID, float damage, float totalDamage) {
    uiCommander->SetData(BaseItem(RewardID::Commander, 1, static_cast<int>(commanderID)), {}, false, false);
    uiCommander->SetActiveAmount(false);
    const Vec3 scale = process->localScale();
    // Only the x scale changes: 30 of 120 damage gives 0.25. The zero check avoids a division by
    // zero.
    process->SetLocalScale(Vec3(totalDamage > 0 ? damage / totalDamage : 0, scale.y, scale.z));
    textDamage->SetText(Format("{0}", static_cast<int64_t>(damage)));
}

void UIBattleListStatHero::OnCreate() {
    buttonClose->onClick.Add(this, &UIBattleListStatHero::OnClose);
}

void UIBattleListStatHero::Refresh() {
    const BattleWindowsLink& link = BattleWindows::Link();
    std::vector<std::pair<CommanderID, float>> damages =
        link.commanderDamage ? link.commanderDamage() : std::vector<std::pair<CommanderID, float>>{};
    float total = 0;
    for (const auto& [commander, damage] : damages)
        total += damage;
    std::ranges::sort(damages, std::greater{}, &std::pair<CommanderID, float>::second);
    // With three commanders and five rows, rows 3 and 4 are hidden. Commanders beyond the last row
    // are not listed but still count in the total.
    for (size_t i = 0; i < heroes.size(); ++i) {
        heroes[i]->node().SetActive(i < damages.size());
        if (i < damages.size())
            heroes[i]->SetData(damages[i].first, damages[i].second, total);
    }
}

void UIBattleListStatHero::OnClose() {
    node().SetActive(false);
}

REGISTER_COMPONENT(UIBattleStatHero);
REGISTER_COMPONENT(UIBattleListStatHero);

} // namespace ostrabay
