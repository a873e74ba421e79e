/*
 * Runs the home screen's tabs: it picks the first page, gates two of the tabs and redraws the
 * frame around the page in hand. A tap passes through OnClickTab, which may refuse it, while the
 * first page is set directly. Refresh derives the locks, lines, top bar and currencies from
 * tabIndex, so they follow whichever tab is current. Two values are shared with other code: the
 * manager's gotoWindowType, read and cleared here, and IsShowHero in the game setup, written here.
 */
#include "home/menu/HomeWindow.h"

#include "data/services/QuickBuild.h"
#include "data/setup/GameSetup.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "home/HomeTabType.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "online/cloud/GameLogin.h"
#include "online/config/GameRemoteConfig.h"
#include "services/analytics/FirebaseService.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/currency/UICurrency.h"
#include "ui/manager/UIManager.h"

#include <array>

namespace ostrabay {

namespace {

// What the analytics call each tab button, in tab order.
constexpr std::array<const char*, 5> TabEventNames{"gacha", "hero", "map", "skill_tree", "game_mode"};

// Maps a requested destination to its tab. Whatever has no tab of its own, None included, lands on
// the campaign.
HomeTabType FirstTab(GotoWindowType type) {
    switch (type) {
    case GotoWindowType::Shop: return HomeTabType::Gacha;
    case GotoWindowType::Commander: return HomeTabType::Commander;
    case GotoWindowType::SkillTree: return HomeTabType::SkillTree;
    case GotoWindowType::GameMode: return HomeTabType::Mode;
    default: return HomeTabType::Campaign;
    }
}

// Both parts are optional. The text is written only while the feature is locked, since it tells
// how to unlock it.
void ShowLock(OptionalRef<Node>& lock, OptionalRef<Label>& text, FeatureType feature) {
    const bool open = FeaturedTypeExtension::IsUnlockFeature(feature, false);
    if (lock)
        lock->SetActive(!open);
    if (text && !open)
        text->SetText(FeaturedTypeExtension::GetShortNotiFeatureUnlock(feature));
}

} // namespace

void HomeWindow::OnBuilt() {
    WindowTab::OnBuilt();
    UIManager* ui = Shortcut::UI();
    // Read before it is cleared below. The request serves one build; left standing, it would send
    // the next one to the same tab.
    const GotoWindowType gotoType = ui ? ui->gotoWindowType : GotoWindowType::None;
    if (ui)
        ui->gotoWindowType = GotoWindowType::None;
    // Goes straight to SetTab, so the first page passes no feature gate and makes neither a click
    // report nor a sound.
    SetTab(static_cast<int>(FirstTab(gotoType)));
}

void HomeWindow::OnShow(const std::any& showParam) {
    WindowTab::OnShow(showParam);
    // Asked at each show, not just the first. Without a manager the versions are not compared at
    // all.
    if (UIManager* ui = Shortcut::UI();
        ui && Shared<GameLogin>().RemoteConfig().IsNewerThan(Shortcut::BuildInfo().BundleVersionCode()))
        ui->RequestOpenWindow(WindowID::NewVersion);
}

void HomeWindow::OnEnable() {
    WindowTab::OnEnable();
    // Other pages are left as they are when the window is enabled again.
    if (tabIndex() == static_cast<int>(HomeTabType::Commander))
        RefreshPage(tabIndex());
}

void HomeWindow::OnClickTab(int index) {
    // The two empty branches are refusals: the gate has been asked with true and the current tab
    // stays. The gate is asked only for the tab that was tapped, and the other tabs go straight to
    // SetTab.
    if (index == static_cast<int>(HomeTabType::Mode) &&
        !FeaturedTypeExtension::IsUnlockFeature(FeatureType::ModeGame, true)) {
    } else if (index == static_cast<int>(HomeTabType::SkillTree) &&
               !FeaturedTypeExtension::IsUnlockFeature(FeatureType::SkillTree, true)) {
    } else {
        SetTab(index);
    }
    // Counted also when the gate turned the tab down.
    if (FirebaseService* analytics = Shortcut::Firebase();
        analytics && index >= 0 && index < static_cast<int>(TabEventNames.size()))
        analytics->button_click("main_menu", TabEventNames[index], 0);
    // Plays for a refused tab as well, like the click report above.
    Shared<UIServices>().PlaySound(&UISoundConfig::switchTab);
}

void HomeWindow::Refresh() {
    WindowTab::Refresh();
    if (Node* top = goTop.get())
        top->SetActive(tabIndex() != static_cast<int>(HomeTabType::SkillTree));
    // No line before the first tab, nor between the lit tab and the next.
    for (int index = 0; index < static_cast<int>(goLines.size()); ++index)
        goLines[index]->SetActive(index != 0 && index != tabIndex() + 1);
    // The gear detail window asks whether it stands over the heroes tab.
    Shared<GameSetup>().IsShowHero = tabIndex() == static_cast<int>(HomeTabType::Commander);
    // The gate is asked again at each redraw, so a feature unlocked meanwhile loses its lock here.
    ShowLock(goSkillTreeLock, textLockSkillTree, FeatureType::SkillTree);
    ShowLock(goGameModeLock, textLockGameMode, FeatureType::ModeGame);
    // The summon page sets its own when it refreshes, which it does after this.
    if (tabIndex() != static_cast<int>(HomeTabType::Gacha))
        SetCurrency({BaseItem(RewardID::Energy, 0), BaseItem(RewardID::Gem, 0), BaseItem(RewardID::Coin, 0)});
}

void HomeWindow::SetCurrency(const std::vector<BaseItem>& currencies) {
    // The bar is optional. It gets its list first and is then told to redraw, so that the redraw
    // shows the new currencies.
    if (UICurrency* bar = currency.get()) {
        bar->SetData(currencies);
        bar->Refresh();
    }
}

REGISTER_COMPONENT(HomeWindow);

} // namespace ostrabay
