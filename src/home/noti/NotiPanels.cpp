/*
 * Fills the question panel and the tooltips and routes their taps. Tooltip arguments arrive as a
 * loosely typed list, are unpacked into fields by SetData and reach the labels in Refresh. The
 * question panel keeps its two callbacks until the next SetData replaces them.
 */
#include "home/noti/NotiPanels.h"

#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "home/noti/NotiWindow.h"
#include "state/shortcut/Shortcut.h"
#include "ui/items/UIBaseItem.h"

namespace ostrabay {
namespace {

// Falls back when the argument is absent or of another type. The match is exact: a `const char*`
// stored in the list is not read as a `std::string`.
template <class T>
T ArgOr(const std::vector<std::any>& args, size_t index, T fallback = {}) {
    if (index < args.size())
        if (const T* value = std::any_cast<T>(&args[index]))
            return *value;
    return fallback;
}

} // namespace

void UINotiYesNo::OnCreate() {
    buttonYes->onClick.Add(this, &UINotiYesNo::OnClickYes);
    buttonNo->onClick.Add(this, &UINotiYesNo::OnClickNo);
}

void UINotiYesNo::SetData(const std::string& description, Callback<> yesAction, Callback<> noAction) {
    textDescription->SetText(description);
    _yesAction = std::move(yesAction);
    _noAction = std::move(noAction);
}

void UINotiYesNo::OnClickYes() {
    // Hidden before the callback runs, so a callback that shows the panel again is not undone. The
    // local copy stays valid even if that callback replaces `_yesAction` through SetData.
    node().SetActive(false);
    if (const Callback<> yes = _yesAction)
        yes();
}

void UINotiYesNo::OnClickNo() {
    node().SetActive(false);
    if (const Callback<> no = _noAction)
        no();
}

void UIToolTip::SetData(Vec3 position, const std::vector<std::any>& args) {
    // Stored before the base class is called, so any refresh from there on finds the new texts.
    _title = ArgOr<std::string>(args, 0);
    _desc = ArgOr<std::string>(args, 1);
    UIBaseToolTip::SetData(position, args);
}

void UIToolTip::Refresh() {
    textTitle->SetText(_title);
    textDesc->SetText(_desc);
    UIBaseToolTip::Refresh();
}

void UIToolTipReward::SetData(Vec3 position, const std::vector<std::any>& args) {
    _reward = ArgOr<BaseItem>(args, 0);
    _title = ArgOr<std::string>(args, 1);
    // A missing, mistyped or empty title becomes the translated general one.
    if (_title.empty())
        _title = TermHelper::Translate(TermKey::UI::Rewards);
    UIBaseToolTip::SetData(position, args);
}

void UIToolTipReward::Refresh() {
    textTitle->SetText(_title);
    itemReward->SetData(_reward, {}, false, false);
    UIBaseToolTip::Refresh();
}

void UIToolTipReward::HandleInput(Vec2 inputPosition) {
    UIBaseItem* slot = CheckAndShowToolTip(inputPosition);
    // A tap that hits no item, or a different one, closes the tooltip.
    if (slot != itemReward.get()) {
        Close();
        return;
    }
    if (NotiWindow* noti = Shortcut::Noti(); noti && slot->data())
        noti->ShowToolTip(slot->node().position(), *slot->data());
}

void UIShowToolTipReward::OnCreate() {
    // The button is optional; without one the holder calls OnClick itself, as a milestone chest
    // does.
    if (Button* button = buttonClick.get())
        button->onClick.Add(this, &UIShowToolTipReward::OnClick);
}

void UIShowToolTipReward::OnClick() {
    // The tip hangs from the lower edge, so that it leaves what was tapped in view: a milestone's chest, say.
    const RectTransform* rect = node().GetComponent<RectTransform>();
    // A node without a RectTransform has no lower edge to hang from, so its own position serves
    // instead.
    if (NotiWindow* noti = Shortcut::Noti())
        noti->ShowToolTipReward(rect ? rect->worldBottomCentre() : node().position(), data, {});
}

REGISTER_COMPONENT(UINotiYesNo);
REGISTER_COMPONENT(UIToolTip);
REGISTER_COMPONENT(UIToolTipReward);
REGISTER_COMPONENT(UIShowToolTipReward);

} // namespace ostrabay
