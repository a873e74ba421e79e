/*
 * Shows one gear and offers the actions on it. OnShow turns the parameter into _gear, listens to
 * that view-model and calls Refresh, which redraws the window from it; a later change of the gear
 * leads back to Refresh. The buttons pass the work to the view-model: the enhance pair redraws and
 * keeps the window open, while equip and unequip close it. Since the subscription is tied to
 * _gear, it has to be removed before _gear is replaced.
 */
#include "commanders/gear/GearDetailWindow.h"

#include "commanders/commander/CommanderController.h"
#include "commanders/gear/GearController.h"
#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearItemController.h"
#include "commanders/gear/GearProgress.h"
#include "commanders/gear/UICommanderGearTab.h"
#include "data/Constant.h"
#include "data/gear/GearItemCSV.h"
#include "data/gear/GearSameSetBonusCSV.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiTween.h"
#include "foundation/format/ColorText.h"
#include "foundation/format/NumberText.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "troops/stats/StatIdExt.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

#include <cmath>

namespace ostrabay {

namespace {
// Only the stat half of the pair is used, so a flat and a percent affect on the same stat carry
// the same name.
std::string AffectName(GearAffectID affect) {
    return StatIdExt::GetLocalizeStat(GearAffectIDExts::ToAffectStat(affect).first);
}
} // namespace

// An open commander window is not enough for a result: its selected commander may still be null,
// and callers have to check.
CommanderController* GearDetailWindow::ActingCommander() {
    const UIManager* manager = Shortcut::UI();
    const Window* commanders = manager ? manager->GetWindow(WindowID::CommanderDetail) : nullptr;
    return commanders && commanders->IsOpen() ? Shortcut::Gear().TeamSelect.get() : nullptr;
}

void GearDetailWindow::OnCreate() {
    Window::OnCreate();
    buttonEnhance->AddListener({this, &GearDetailWindow::OnEnhance});
    buttonQuickEnhance->AddListener({this, &GearDetailWindow::OnQuickEnhance});
    buttonEquip->AddListener({this, &GearDetailWindow::OnClickButtonEquip});
    buttonUnequip->AddListener({this, &GearDetailWindow::OnClickButtonUnequip});
}

void GearDetailWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    if (CanvasGroup* fx = goFx.get())
        fx->SetAlpha(0);
    // Must run while _gear still names the previous gear; otherwise that gear would keep a
    // callback into this window.
    Unsubscribe();
    _gear = nullptr;
    // An item is resolved through its save id and may give null. The variant has two alternatives,
    // so the else branch can take the pointer without a further test.
    if (const Param* shown = ParamOf(showParam)) {
        if (const auto* item = std::get_if<BaseItem>(shown))
            _gear = Shortcut::Gear().GetGear(*item);
        else
            _gear = std::get<GearItemController*>(*shown);
    }
    // A gear that is no longer owned offers nothing to do.
    for (UIBaseButton* button : {buttonEnhance.get(), buttonEquip.get(), buttonUnequip.get()})
        button->node().SetActive(false);
    // Hidden here as well because Refresh returns early without a gear and would leave the
    // previous price on screen.
    SpentItems->node().SetActive(false);
    Subscribe();
    Refresh();
}

void GearDetailWindow::OnEnable() {
    Window::OnEnable();
    if (CanvasGroup* fx = goFx.get())
        fx->SetAlpha(0);
    // Takes up the listening that OnDisable ended. Before the first OnShow there is no gear, and
    // Subscribe does nothing.
    Subscribe();
}

void GearDetailWindow::OnDisable() {
    Unsubscribe();
    Window::OnDisable();
}

void GearDetailWindow::Subscribe() {
    if (!_gear)
        return;
    // OnShow and OnEnable both subscribe; removing this window's handler first keeps a single one,
    // so one change causes one redraw.
    _gear->OnRefresh.RemoveAll(this);
    _gear->OnRefresh.Add(this, [this] { Refresh(); });
}

void GearDetailWindow::Unsubscribe() {
    if (_gear)
        _gear->OnRefresh.RemoveAll(this);
}

// Reads everything afresh from the view-model, so it can be called after any change. Without a
// gear or its save record it leaves the labels as they are.
void GearDetailWindow::Refresh() {
    GearItemController* gear = _gear;
    if (!gear || !gear->UserData())
        return;
    const GearProgress& record = *gear->UserData();
    UIItem->SetData(gear->Data(), {}, false, false, gear);
    const RarityID rarity = record.rarity().rarityID();
    textName->SetText(gear->GetName());
    textRarity->SetText(TermHelper::Rarity(rarity));
    textRarity->SetColor(PelsoExtensions::GetColor(static_cast<int>(rarity)));
    textType->SetText(TermHelper::DefenderClass(gear->ClassID()));
    textLevel->SetText(std::to_string(gear->GetLevel()) + "/" + std::to_string(Constant::MaxLevelGear));
    // The fraction is cut off, not rounded: 12.9 shows as 12.
    textAffectMain->SetText(AffectName(record.AffectMain()) + " +" +
                            std::to_string(static_cast<int>(std::trunc(gear->GetMainStatLevel()))));
    const std::vector<GearAffectID>& subs = record.AffectSubs();
    for (size_t index = 0; index < subStats.size(); ++index) {
        // Each line shows in the colour of the grade at which its sub stat is added.
        const Color lineColour = PelsoExtensions::GetColor(std::min<int>(static_cast<int>(index) + 1, 5));
        // A line beyond the gear's own sub stats names the grade that opens it: with two sub
        // stats, the third line names grade 3.
        std::string text =
            index < subs.size()
                ? AffectName(subs[index]) + "  " + gear->GetStringSubStat(subs[index])
                : TermHelper::Translate("ui/gear_sub_locked",
                                        {TermHelper::Rarity(static_cast<RarityID>(std::min<int>(index + 1, 5)))});
        subStats[index]->SetText(std::move(text));
        subStats[index]->SetColor(lineColour);
    }
    RefreshSetBonus();

    CommanderController* commander = ActingCommander();
    const bool worn = gear->IsEquiped();
    // The commander shown has to be of the gear's class; this decides whether equip or unequip is
    // offered.
    const bool mine = commander && commander->ClassID() == gear->ClassID();
    // Slot levels are bought for a worn gear, so the price needs an acting commander, a worn gear
    // and a level left to buy.
    SpentItems->node().SetActive(commander && worn && gear->CanUpgrade());
    if (commander && worn && gear->CanUpgrade())
        SpentItems->SetData(gear->GetItemSpentUpgrade());
    buttonEnhance->node().SetActive(commander && worn);
    // Visibility and state are separate: a worn gear keeps its enhance button in view even when
    // the view-model says it can't be used.
    buttonEnhance->SetActiveButton(gear->CanActiveButtonEnhance());
    buttonQuickEnhance->node().SetActive(commander && worn);
    // The first test guards the second: a price is asked for only while a further level exists.
    buttonQuickEnhance->SetActiveButton(gear->CanUpgrade() &&
                                        GameUtils::CanSpentCurrency(gear->GetItemSpentUpgrade(), false, false));
    // Worn decides between the two, so at most one of them shows, and neither does without a
    // commander of the right class.
    buttonEquip->node().SetActive(mine && !worn);
    buttonUnequip->node().SetActive(mine && worn);
}

void GearDetailWindow::RefreshSetBonus() {
    // Takes the selected commander directly, not through ActingCommander, so set progress can show
    // while the commander window is closed. With none selected, the gear's own class picks the
    // rows and both counts are 0.
    CommanderController* commander = Shortcut::Gear().TeamSelect;
    const DefenderClassID classID = commander ? commander->ClassID() : _gear->ClassID();
    const std::vector<const GearSameSetBonusRowCSV*> rows = _gear->GearSetBonusConfig(classID);
    const std::string setID = _gear->Config() ? _gear->Config()->SetID : std::string();
    const int now = commander ? commander->CountGearSetEquiped(setID) : 0;
    const int after = commander ? commander->CountGearSetEquipedAfterEquip(setID, *_gear) : 0;
    for (size_t index = 0; index < setStats.size(); ++index) {
        Label& line = *setStats[index];
        // A line the table has no row for is not shown at all.
        line.node().SetActive(index < rows.size());
        if (index >= rows.size())
            continue;
        const GearSameSetBonusRowCSV& row = *rows[index];
        const int pieces = row.numberSameGear;
        const std::string text = "(" + std::to_string(pieces) + ") " + StatIdExt::GetLocalizeStat(row.statID) + " +" +
                                 PelsoExtensions::GetStringStat(row.statValue, row.isPercent);
        // Green marks a bonus already active, amber one that equipping this gear would bring, grey
        // one still out of reach. With 3 pieces worn and 4 after equipping, the row for 2 is
        // green, the row for 4 amber and the row for 6 grey. The active case is tested first
        // because a reached bonus usually passes the second test too.
        const Color colour = now >= pieces     ? PelsoExtensions::ToColor("#3f9a4a")
                             : after >= pieces ? PelsoExtensions::ToColor("#d08a1e")
                                               : PelsoExtensions::ToColor("#8a7d6a");
        line.SetText(text);
        line.SetColor(colour);
    }
}

// The flash is left to the completion callback, while the redraw and the sound follow the call
// directly.
void GearDetailWindow::OnEnhance() {
    if (!_gear)
        return;
    _gear->UpgradeLevel(true, [this] { OnEnhanceComplete(); });
    Refresh();
    Shared<UIServices>().PlaySound(&UISoundConfig::upgradeGearSlot);
}

void GearDetailWindow::OnQuickEnhance() {
    if (!_gear)
        return;
    _gear->OnQuickEnhance([this] { OnEnhanceComplete(); });
    Refresh();
    Shared<UIServices>().PlaySound(&UISoundConfig::upgradeGearSlot);
}

void GearDetailWindow::OnEnhanceComplete() {
    // Jumps to full opacity and then fades out over 0.6 seconds; a layout without the optional
    // flash skips this.
    if (CanvasGroup* fx = goFx.get()) {
        fx->SetAlpha(1);
        _fx = UiTween::Fade(*fx, 0, 0.6f);
    }
}

// Equipping comes before the animation and the close, so both happen with the gear already handed
// to its new place.
void GearDetailWindow::OnClickButtonEquip() {
    if (!_gear)
        return;
    _gear->Equip();
    UICommanderGearTab::ShowAnimGearEquiped();
    Shared<UIServices>().PlaySound(&UISoundConfig::equipGear);
    OnClickButtonClose();
}

// Like equipping, but without the gear tab's animation.
void GearDetailWindow::OnClickButtonUnequip() {
    if (!_gear)
        return;
    _gear->Unequip();
    Shared<UIServices>().PlaySound(&UISoundConfig::removeGear);
    OnClickButtonClose();
}

REGISTER_COMPONENT(GearDetailWindow);

} // namespace ostrabay
