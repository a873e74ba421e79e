/*
 * Fills the mode cards from the live hub and opens a mode's window on a tap. `Refresh` first lets
 * `ShowLock` choose between the lock and the progress text, and writes progress only for an open
 * mode. The tap checks the unlock again by itself, so it does not depend on when the card was last
 * refreshed. Dungeon cards also refresh on an event while they are enabled.
 */
#include "events/ModeCards.h"

#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "events/dungeon/DungeonController.h"
#include "events/dungeon/DungeonWindow.h"
#include "events/tower/TowerController.h"
#include "foundation/events/EventDispatcher.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "state/hub/GameController.h"
#include "state/progress/ModeProgress.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {
namespace {

// Shows the lock while `feature` is shut, and says what opens it; true when the mode is open.
bool ShowLock(FeatureType feature, Node& lock, Label& text, Label& info) {
    const bool open = FeaturedTypeExtension::IsUnlockFeature(feature, false);
    lock.SetActive(!open);
    info.node().SetActive(open);
    // The unlock text is written only while the lock shows; once the mode opens, the old words
    // stay in the label.
    if (!open)
        text.SetText(FeaturedTypeExtension::GetNotiFeatureUnlock(feature));
    return open;
}

} // namespace

void UITower::OnCreate() {
    UIModeCard::OnCreate();
    buttonClick->AddListener(Callback<>(this, [] {
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        if (FeaturedTypeExtension::IsUnlockFeature(FeatureType::Tower, true))
            if (UIManager* ui = Shortcut::UI())
                ui->RequestOpenWindow(WindowID::Tower);
    }));
}

void UITower::Refresh() {
    GameController* hub = Shortcut::Controller();
    // Without a hub the card keeps its last look, since `ShowLock` is not reached. A locked mode
    // stops here too, with its lock already drawn.
    if (!hub || !ShowLock(FeatureType::Tower, *goLock, *textLock, *textInfo))
        return;
    // The level index starts at 0, so index 6 is shown as level 7.
    textInfo->SetText(TermHelper::Translate("tower/level", {hub->Tower().UserData().CurrentLevelIndex() + 1}));
}

void UIDungeon::OnCreate() {
    UIModeCard::OnCreate();
    // Captures the card because `dungeonType` is read at the tap: one class serves each dungeon,
    // and the field says which window content to open.
    buttonClick->AddListener(Callback<>(this, [this] {
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        if (!FeaturedTypeExtension::IsUnlockFeature(FeaturedTypeExtension::GetFeatureType(dungeonType), true))
            return;
        if (UIManager* ui = Shortcut::UI())
            ui->Open<WindowID::Dungeon>(dungeonType);
    }));
}

void UIDungeon::OnEnable() {
    UIModeCard::OnEnable();
    EventDispatcher::RegisterListener(EventID::RefreshDungeon, this, &UIDungeon::OnRefreshEvent);
}

void UIDungeon::OnDisable() {
    UIModeCard::OnDisable();
    // Must name the same object and method as the registration in `OnEnable`, or a disabled card
    // would go on being refreshed.
    EventDispatcher::RemoveListener(EventID::RefreshDungeon, this, &UIDungeon::OnRefreshEvent);
}

void UIDungeon::Refresh() {
    GameController* hub = Shortcut::Controller();
    if (!hub || !ShowLock(FeaturedTypeExtension::GetFeatureType(dungeonType), *goLock, *textLock, *textInfo))
        return;
    const DungeonController& dungeon = hub->GetDungeon(dungeonType);
    // Once the controller offers videos, the card counts video entries instead of keys.
    textInfo->SetText(dungeon.CanShowAds() ? dungeon.NoOfEntriesAds() : dungeon.NoOfEntries());
}

REGISTER_COMPONENT(UITower);
REGISTER_COMPONENT(UIDungeon);

} // namespace ostrabay
