/*
 * Draws one commander's summary and keeps it current. Binding a commander redraws at once; after
 * that, star-ups, team stat changes and language changes each trigger the same refresh while the
 * component is enabled. The flash over the stats is separate and is played by the owner after a
 * level raise.
 */
#include "commanders/windows/UICommanderListStat.h"

#include "commanders/commander/CommanderController.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/UiTween.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/format/NumberText.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

#include <cmath>

namespace ostrabay {

namespace {

// Position matters: the label at index 0 gets health, 1 attack, 2 defense, so the order must match
// the labels set up in the scene.
constexpr StatID StatsKey[] = {StatID::Health, StatID::Attack, StatID::Defense};

} // namespace

std::string UICommanderListStat::ClassIcon(DefenderClassID classID) {
    switch (classID) {
    case DefenderClassID::Sword: return "icons/sword";
    case DefenderClassID::Shield: return "icons/shield";
    case DefenderClassID::Spear: return "icons/spear";
    case DefenderClassID::Bow: return "icons/bow";
    case DefenderClassID::Mage: return "icons/staff";
    }
    // Reached only by a value outside the cases above, which then gets the sword icon.
    return "icons/sword";
}

void UICommanderListStat::OnCreate() {
    if (buttonCommanderDetails)
        buttonCommanderDetails->AddListener({this, [this] {
                                                 // The commander is read at click time, so the list
                                                 // opens for the one bound last, not the one bound
                                                 // when the button was set up.
                                                 if (UIManager* manager = Shortcut::UI())
                                                     manager->RequestOpenWindow(WindowID::StatsDetail,
                                                                                _controller.get());
                                                 Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
                                             }});
}

void UICommanderListStat::OnEnable() {
    EventDispatcher::RegisterListener(EventID::CommanderStarUp, this, &UICommanderListStat::Refresh);
    EventDispatcher::RegisterListener(EventID::TeamStatChange, this, &UICommanderListStat::Refresh);
    // The name and the class are texts of the language shown.
    Shared<Localization>().onLanguageChanged.Add(this, &UICommanderListStat::Refresh);
    // The flash overlay starts invisible, and disabling clears it again, so a fade cut short does
    // not leave it showing.
    if (animatorLevelUpStat)
        animatorLevelUpStat->SetAlpha(0);
}

void UICommanderListStat::OnDisable() {
    EventDispatcher::RemoveListener(EventID::CommanderStarUp, this, &UICommanderListStat::Refresh);
    EventDispatcher::RemoveListener(EventID::TeamStatChange, this, &UICommanderListStat::Refresh);
    Shared<Localization>().onLanguageChanged.Remove(this, &UICommanderListStat::Refresh);
    if (animatorLevelUpStat)
        animatorLevelUpStat->SetAlpha(0);
}

void UICommanderListStat::SetData(CommanderController* controller) {
    _controller = controller;
    Refresh();
}

void UICommanderListStat::Refresh() {
    // Events can arrive before a commander is bound; there is nothing to draw then.
    if (!_controller)
        return;
    textName->SetText(_controller->GetLocalizeName());
    if (textClass)
        textClass->SetText(TermHelper::DefenderClass(_controller->ClassID())); // in the language shown
    if (iconClass)
        iconClass->SetSprite(Sprite::Find(ClassIcon(_controller->ClassID())));
    // The star is a code, not a plain count: 23 lights 23 % 10 = 3 stars with the sprite of rank
    // 23 / 10 = 2.
    if (stars)
        stars->SetData(_controller->UserData().Star());
    // The main stats and the power in the short form with one decimal: 1452.5 reads "1.4K".
    for (size_t index = 0; index < stats.size() && index < std::size(StatsKey); ++index)
        stats[index]->SetText(NumberExtensions::FormatNumber(_controller->GetStat(StatsKey[index]), 1));
    statLevel->SetText(Format("{0}/{1}", _controller->GetLevel(), _controller->GetLevelMax()));
    statPower->SetText(NumberExtensions::FormatNumber(_controller->GetPower(), 1));
}

void UICommanderListStat::PlayFxLevelUpStat() {
    if (!animatorLevelUpStat)
        return;
    // Made fully visible first, since the fade only runs down to 0 from the current alpha.
    animatorLevelUpStat->SetAlpha(1);
    _flash = UiTween::Fade(*animatorLevelUpStat, 0, 0.6f);
}

REGISTER_COMPONENT(UICommanderListStat);

} // namespace ostrabay
