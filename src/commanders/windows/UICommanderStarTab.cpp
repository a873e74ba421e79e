/*
 * Shows where the selected commander stands on the star path and lets the player buy the next
 * step. A refresh picks one of three states: no stars for lower rarities, maximum reached, or a
 * step with its price. The star-up gets a callback that replays the effect and refreshes the page.
 */
#include "commanders/windows/UICommanderStarTab.h"

#include "commanders/gear/GearController.h"
#include "engine/scene/Template.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

namespace ostrabay {

void UICommanderStarTab::OnCreate() {
    BaseTab::OnCreate();
    buttonStarUp->AddListener({this, &UICommanderStarTab::OnClickStarUp});
}

void UICommanderStarTab::OnEnable() {
    // Hidden on enable and disable, so opening the tab does not show the effect of an earlier
    // star-up.
    if (goFxStarUp)
        goFxStarUp->SetActive(false);
}

void UICommanderStarTab::OnDisable() {
    if (goFxStarUp)
        goFxStarUp->SetActive(false);
}

void UICommanderStarTab::Refresh() {
    BaseTab::Refresh();
    CommanderController* commander = Shortcut::Gear().TeamSelect;
    if (!commander)
        return;
    // Relies on the rarity ids being declared in rising order; everything below Legendary gets the
    // page without stars.
    if (commander->HeroRarity() < HeroRarityID::Legendary) {
        go0Star->SetActive(true);
        goMaxStar->SetActive(false);
        goStarUp->SetActive(false);
        buttonStarUp->SetActiveButton(false);
        return;
    }
    go0Star->SetActive(false);
    const bool isMax = commander->IsMaxStar();
    goMaxStar->SetActive(isMax);
    goStarUp->SetActive(!isMax);
    if (isMax) {
        buttonStarUp->SetActiveButton(false);
        return;
    }
    const int star = commander->UserData().Star();
    if (goStarEmpty)
        goStarEmpty->SetActive(star == 0);
    starInput->SetData(star);
    // The first element of the next-star tuple is the star code to draw.
    starOutput->SetData(std::get<0>(commander->GetNextStar()));
    const std::vector<BaseItem>* price = commander->SpentItemStar();
    // The price may be null: the list is then emptied, so no old price stays on view, and the
    // button is disabled.
    listSpentItem->SetData(price ? *price : std::vector<BaseItem>{});
    buttonStarUp->SetActiveButton(price && GameUtils::CanSpentCurrency(*price, false));
}

void UICommanderStarTab::OnClickStarUp() {
    if (CommanderController* commander = Shortcut::Gear().TeamSelect)
        commander->StarUp([this] { OnRefresh(); });
}

void UICommanderStarTab::OnRefresh() {
    if (goFxStarUp) {
        // Switching off before on restarts an effect that is still active from the star-up before.
        goFxStarUp->SetActive(false);
        goFxStarUp->SetActive(true);
    }
    Refresh();
}

REGISTER_COMPONENT(UICommanderStarTab);

} // namespace ostrabay
