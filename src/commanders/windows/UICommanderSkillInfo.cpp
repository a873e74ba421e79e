/*
 * Shows a commander's skills as buttons and opens a popup with the levels of the one tapped. The
 * panel hands each button its position and a callback; a tap returns that position to the panel,
 * which fills the popup and then shows it. Buttons and popup rows both compare the commander's
 * level with the hero level in the skill's config to tell open from locked.
 */
#include "commanders/windows/UICommanderSkillInfo.h"

#include "commanders/commander/CommanderController.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "foundation/format/ColorText.h"
#include "ui/UIServices.h"

namespace ostrabay {

namespace {
// The level from which a slot's level row counts; 0 for a row that is not there.
int HeroLevel(const CommanderSkillController& slot, size_t row) {
    return row < slot.Config.size() ? slot.Config[row].heroLevel : 0;
}
} // namespace

void UILevelSkillInfo::SetData(int index, const CommanderSkillController& slot, bool isActive) {
    // Rows count from 0 and levels from 1, so row 0 reads "Lv.1" and asks for the description of
    // level 1.
    textLevel->SetText(Format("Lv.{0}", index + 1));
    textLevelUnlock->node().SetActive(!isActive);
    if (!isActive)
        textLevelUnlock->SetText(
            TermHelper::Translate("ui/reach_hero_level", {HeroLevel(slot, static_cast<size_t>(index))}));
    const std::string description = slot.GetDescription(index + 1);
    // A locked level keeps its full text, only recoloured, so the player can read what is to come.
    textDescription->SetText(isActive ? description : PelsoExtensions::ChangeColor(description, colorLock));
}

void UISkillInfo::OnCreate() {
    if (buttonClose)
        buttonClose->AddListener({this, &UISkillInfo::OnClick});
}

void UISkillInfo::SetData(CommanderController& controller, int skillIndex) {
    const SkillType type = skillIndex == 0 ? SkillType::Active : SkillType::Passive;
    // Position 0 asks for active skill 1, while position 2 asks for passive skill 2. The lookup
    // may give null, which leaves the name empty and hides every row.
    const CommanderSkillController* slot = controller.GetOrAddSkillConfig(type, skillIndex == 0 ? 1 : skillIndex);
    textType->SetText(TermHelper::Translate(type == SkillType::Active ? "ui/active" : "ui/passive"));
    textName->SetText(slot ? slot->Name() : std::string());
    int shown = 0;
    for (size_t row = 0; row < skills.size(); ++row) {
        // A row needs a slot, a level within the skill's maximum and a config entry. With a
        // maximum of 5 but 3 entries, only the first 3 rows show.
        const bool isShown = slot && static_cast<int>(row) < slot->MaxLevel && row < slot->Config.size();
        skills[row]->node().SetActive(isShown);
        if (!isShown)
            continue;
        skills[row]->SetData(static_cast<int>(row), *slot, controller.GetLevel() >= HeroLevel(*slot, row));
        ++shown;
    }
    // Only the height changes: 3 rows shown give 3 * 200 = 600, so the content ends at its last
    // visible row.
    content->SetSize({content->size().x, RowHeight * static_cast<float>(shown)});
    Shared<UIServices>().PlaySound(&UISoundConfig::popupCommon);
}

void UISkillInfo::OnClick() {
    node().SetActive(false);
}

void UISkillLevel::OnCreate() {
    buttonClick->AddListener({this, &UISkillLevel::OnClickButton});
}

void UISkillLevel::SetData(int index, CommanderController& controller, OnClick onclick) {
    _onClick = std::move(onclick);
    _index = index;
    const auto& slots = controller.SkillsConfig();
    // Checked before the slot is read, since the panel may have more buttons than the commander
    // has skills.
    const bool isShown = index >= 0 && index < static_cast<int>(slots.size());
    node().SetActive(isShown);
    if (!isShown)
        return;
    const CommanderSkillController& slot = *slots[index];
    // The first level's requirement opens the whole skill. A slot without config rows yields 0,
    // which reads as no requirement.
    const int unlock = HeroLevel(slot, 0);
    textLevelHeroUnlock->SetText(TermHelper::Translate("ui/level_format", {unlock}));
    // The stored skill level counts from 0, so 0 is shown as 1.
    textLevel->SetText(std::to_string(controller.GetLevelSkill(index) + 1));
    const bool isOpen = controller.GetLevel() >= unlock;
    goLevel->SetActive(isOpen);
    goLock->SetActive(!isOpen);
    icon->SetSprite(Sprite::Find("AtlasCommander/" + slot.IconKey()));
}

void UISkillLevel::OnClickButton() {
    if (_onClick)
        _onClick(_index);
}

void UICommanderSkillInfo::SetData(CommanderController* controller) {
    _controller = controller;
    // The popup may still hold the previous commander's skill, so it closes on every new binding.
    skillInfo->node().SetActive(false);
    Refresh();
}

void UICommanderSkillInfo::Refresh() {
    if (!_controller)
        return;
    for (size_t index = 0; index < skillLevels.size(); ++index)
        skillLevels[index]->SetData(static_cast<int>(index), *_controller,
                                    [this](int position) { OnClickSkill(position); });
}

void UICommanderSkillInfo::ShowSkillInfo(int index) {
    if (!_controller)
        return;
    skillInfo->SetData(*_controller, index);
    skillInfo->node().SetActive(true);
}

REGISTER_COMPONENT(UILevelSkillInfo);
REGISTER_COMPONENT(UISkillInfo);
REGISTER_COMPONENT(UISkillLevel);
REGISTER_COMPONENT(UICommanderSkillInfo);

} // namespace ostrabay
