/*
 * Draws the energy count and the countdown, and lets the base class's refill work on the save by
 * overriding its accessors. `SetEnergy` posts `CurrencyChange`, which this widget also hears:
 * `OnChangeCurrency` restarts the tick and redraws. The restarted tick waits a frame, so the
 * refill does not run inside itself. `UpdateMaxEnergy` hands the period and the cap to the base
 * when the widget is enabled and when the account level changes.
 */
#include "state/energy/UIEnergy.h"

#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/home/AccountConfig.h"
#include "data/items/BaseItem.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "services/analytics/AnalyticName.h"
#include "services/analytics/FirebaseService.h"
#include "state/clock/TimeManager.h"
#include "state/energy/EnergyCap.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/effects/UIEffectClaim.h"
#include "ui/manager/UIManager.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {
namespace {

constexpr int ClaimIcons = 5;
constexpr const char* FullTime = ""; // Nothing to wait for.

// Asked afresh on each use and not stored, so that a save loaded later is picked up.
Inventory* LiveInventory() {
    ProgressData* data = Progress::data();
    return data ? &data->inventory() : nullptr;
}

} // namespace

int64_t UIEnergy::Energy() const {
    const Inventory* inventory = LiveInventory();
    return inventory ? inventory->Energy() : 0;
}

void UIEnergy::SetEnergy(int64_t energy) {
    // The cast keeps the value: the refill passes at most the cap, which `EnergyCap` returns as an
    // int.
    if (Inventory* inventory = LiveInventory())
        inventory->SetEnergy(static_cast<int>(energy));
    EventDispatcher::PostEvent(EventID::CurrencyChange);
}

int64_t UIEnergy::TimeCooldown() const {
    const Inventory* inventory = LiveInventory();
    return inventory ? inventory->TimeColdownEnergy() : 0;
}

void UIEnergy::SetTimeCooldown(int64_t anchor) {
    if (Inventory* inventory = LiveInventory())
        inventory->SetTimeColdownEnergy(anchor);
    Progress::OnDataChanged();
}

void UIEnergy::SetTime(float time) {
    // The base has to keep the time even when energy is full, as its tick decides from it whether
    // a refill is due.
    EnergyController::SetTime(time);
    if (Energy() >= _maxEnergy) {
        textTime->SetText(FullTime);
        return;
    }
    // Before the first refill has an anchor the time left is far below zero; clamp before the cast.
    constexpr float Day = 24 * 60 * 60;
    // 150.7 becomes 150 and reads 2:30; anything above a day is held at 1440:00.
    const int seconds = static_cast<int>(std::clamp(std::floor(time), 0.0f, Day));
    textTime->SetText(TimeManager::FormatSecondsToMMSS(seconds));
}

void UIEnergy::OnCreate() {
    buttonBuyEnergy->onClick.Add(this, &UIEnergy::OnClickButtonBuyEnergy);
}

void UIEnergy::OnEnable() {
    EventDispatcher::RegisterListener(EventID::CurrencyChange, this, &UIEnergy::OnChangeCurrency);
    EventDispatcher::RegisterListener(EventID::LevelAccountChange, this, &UIEnergy::OnLevelAccountChange);
    EventDispatcher::RegisterListener(EventID::ShowEffectClaim, this, &UIEnergy::OnShowEffectClaim);
    // Comes before `Refresh`, which prints the cap worked out here.
    UpdateMaxEnergy();
    Refresh();
}

void UIEnergy::OnDisable() {
    EventDispatcher::RemoveListener(EventID::CurrencyChange, this, &UIEnergy::OnChangeCurrency);
    EventDispatcher::RemoveListener(EventID::LevelAccountChange, this, &UIEnergy::OnLevelAccountChange);
    EventDispatcher::RemoveListener(EventID::ShowEffectClaim, this, &UIEnergy::OnShowEffectClaim);
}

void UIEnergy::UpdateMaxEnergy() {
    ProgressData* data = Progress::data();
    const GameConfig* config = Progress::config();
    // Set before `SetData`, which calls `SetTime` at once and so reads this cap. Without a save or
    // a config it is 0, and energy of 0 then counts as full.
    _maxEnergy = data && config ? EnergyCap(*data, *config, Progress::NowInSeconds()) : 0;
    SetData(Constant::TimeCooldownEnergy, _maxEnergy);
}

void UIEnergy::Refresh() {
    textQuantity->SetText(Format("{0}/{1}", Energy(), _maxEnergy));
    if (Energy() >= _maxEnergy)
        textTime->SetText(FullTime);
}

void UIEnergy::OnChangeCurrency(const std::any&) {
    // The tick ends once energy is full, so this is what gets the countdown going again after
    // energy is spent.
    UpdateUIStamina();
    Refresh();
}

void UIEnergy::OnLevelAccountChange(const std::any&) {
    UpdateMaxEnergy();
}

void UIEnergy::OnShowEffectClaim(const std::any& payload) {
    // The pointer form of `any_cast` gives null for a payload of another type instead of throwing;
    // claims of other items are passed over.
    const auto* item = std::any_cast<BaseItem>(&payload);
    if (!item || item->Type != RewardID::Energy)
        return;
    if (UIEffectClaim* effect = Shortcut::EffectClaim())
        effect->PlayEffect(icon->position(), *item, {0, 0, 0}, ClaimIcons);
}

void UIEnergy::OnClickButtonBuyEnergy() {
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(WindowID::BuyEnergyWindow);
    // The sound plays whether or not the UI manager or the analytics service is there; each of
    // those is skipped on its own when null.
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    if (FirebaseService* firebase = Shortcut::Firebase())
        firebase->button_click(std::string(AnalyticCategory::main_menu), std::string(AnalyticName::more_stamina), 0);
}

REGISTER_COMPONENT(UIEnergy);

} // namespace ostrabay
