/*
 * Implements several popups that follow one pattern: OnShow takes the typed parameter if there is
 * one, otherwise keeps the stored state, and then redraws. The item-select popup holds only a box
 * id and looks its controller up for each action; a changed choice is marked and saved after the
 * popup hides. The rule popup holds a page index that its arrows move and that Refresh brings back
 * into range before drawing.
 */
#include "home/popups/RulePopups.h"

#include "data/config/GameConfig.h"
#include "data/home/RuleConfigAsset.h"
#include "data/items/RewardConfig.h"
#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/hub/ItemSelectController.h"
#include "state/progress/Progress.h"
#include "state/progress/UserData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/items/ItemViews.h"
#include "ui/items/UIBaseItem.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {
namespace {

constexpr double ItemSelectSaveDelay = 0.2;

// Fetched at each use: a reload replaces the controller.
ItemSelectController* ItemSelectOf(int id) {
    // Gives null when the game or its controller is absent or the id is negative, as the window's
    // initial -1 is; callers test for it.
    GameManager* game = GameManager::Ins();
    GameController* controller = game ? game->Controller() : nullptr;
    return controller && id >= 0 ? &controller->GetItemSelect(id) : nullptr;
}

} // namespace

void UIItemSelect::SetData(const BaseItem& data, const std::any& controller) {
    // The slot's item id doubles as the box id. Without a controller or a current choice the box
    // item itself is drawn.
    const ItemSelectController* box = ItemSelectOf(data.Id);
    const BaseItem* chosen = box ? box->GetCurrentSelect() : nullptr;
    // A chosen gear's frame takes the gear's rarity, as the default view gives it.
    IBaseItem::SetData(chosen ? *chosen : data, controller);
}

void UIItemSelect::Register() {
    ItemViews::Register(RewardID::ItemSelect, TemplateKey{"ui/home/popups/ItemSelectIcon"});
}

void RewardInfoWindow::OnCreate() {
    Window::OnCreate();
    buttonClick->OnClick.Add(this, &RewardInfoWindow::OnClickButtonClose);
}

void RewardInfoWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    if (const auto* data = ParamOf(showParam))
        _data = *data;
    textTitle->SetText(_data.title);
    textDesc->SetText(_data.description);
    listBaseItem->SetData(_data.rewards);
}

void RewardInfoWindow::OnHide() {
    Window::OnHide();
    // The callback is copied before the call, so it may safely outlive a change of _data made
    // while it runs.
    if (const Callback<> onClose = _data.onClose)
        onClose();
}

void ItemSelectWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    if (const auto* item = ParamOf(showParam)) {
        _id = item->Id;
        // A new box starts with no pending change; without a parameter both the id and the flag
        // stay, so a choice made before the window was covered is not forgotten.
        _needSave = false;
    }
    Refresh();
}

void ItemSelectWindow::Refresh() {
    ItemSelectController* box = ItemSelectOf(_id);
    if (!box)
        return;
    items->SetData(box->Config().rewards, [this](UIBaseItem& slot) { OnClick(slot); }, {}, false);
    const std::vector<Ref<UIBaseItem>>& slots = items->slots();
    // The saved value is the index of the chosen reward: with value 2, the third slot is marked
    // and the others are cleared. The loop visits every slot so that the previous mark goes away.
    for (size_t index = 0; index < slots.size(); ++index)
        if (slots[index])
            slots[index]->SetSelect(static_cast<int>(index) == box->UserData().value);
    // With nothing chosen yet, the name is blank and the preview slot receives no item.
    const BaseItem* current = box->GetCurrentSelect();
    textName->SetText(current ? TermHelper::GetName(*current) : std::string());
    itemSelect->SetData(current ? std::optional(*current) : std::nullopt, {}, false, true);
}

void ItemSelectWindow::OnClick(UIBaseItem& slot) {
    ItemSelectController* box = ItemSelectOf(_id);
    if (!box || !slot.data())
        return;
    // The flag is set inside the callback, not at the tap, so a selection that the controller does
    // not confirm leads to no save.
    box->OnSelect(*slot.data(), Callback<>(this, [this] {
        _needSave = true;
        Refresh();
    }));
}

void ItemSelectWindow::OnHide() {
    Window::OnHide();
    if (!_needSave)
        return;
    // Cleared before the save is scheduled, so that another hide without a new choice does not
    // schedule a second one.
    _needSave = false;
    // The task is stored in a member, and the wait of 0.2 seconds passes after the window has
    // hidden.
    _save = SaveLater();
}

Task<> ItemSelectWindow::SaveLater() {
    co_await Delay(ItemSelectSaveDelay);
    Progress::OnDataChanged();
}

void RuleWindow::OnCreate() {
    Window::OnCreate();
    buttonLeft->onClick.Add(this, &RuleWindow::OnClickLeft);
    buttonRight->onClick.Add(this, &RuleWindow::OnClickRight);
}

void RuleWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    if (const auto* type = ParamOf(showParam)) {
        // Opening the same rules again returns to the page last read; only a different type starts
        // at the first page.
        if (*type != _ruleType)
            _index = 0;
        _ruleType = *type;
    }
    const GameConfig* config = Progress::config();
    _ruleConfig = config ? &config->Rule().GetRule(_ruleType) : nullptr;
    Refresh();
}

int RuleWindow::PageCount() const {
    // A missing config or a negative amount counts as zero pages, which the methods below rely on.
    return _ruleConfig ? std::max(_ruleConfig->amount, 0) : 0;
}

void RuleWindow::OnClickLeft() {
    const int count = PageCount();
    // Steps back and wraps: with 3 pages, index 0 goes to 2. With no pages it yields -1, which
    // Refresh clamps to 0.
    _index = _index - 1 < 0 ? count - 1 : _index - 1;
    Refresh();
}

void RuleWindow::OnClickRight() {
    const int count = PageCount();
    // Wraps the other way: with 3 pages, index 2 would become 3, which is past the last index, so
    // it goes to 0.
    _index = _index + 1 > count - 1 ? 0 : _index + 1;
    Refresh();
}

void RuleWindow::Refresh() {
    const int count = PageCount();
    // The inner max keeps the upper bound at 0 when there are no pages; std::clamp requires that
    // it not be below the lower bound.
    _index = std::clamp(_index, 0, std::max(count - 1, 0));
    // Term keys count pages from 1, so index 0 of a title "abc" reads the term "abc_1".
    const int page = _index + 1;
    if (!_ruleConfig || _ruleConfig->ruleTitle.empty())
        textTitle->SetText(TermHelper::Translate(TermKey::Info::Rule));
    else
        textTitle->SetText(TermHelper::Translate(Format("{0}_{1}", _ruleConfig->ruleTitle, page)));
    if (_ruleConfig && count > 0) {
        const std::string description = TermHelper::Translate(Format("{0}_{1}", _ruleConfig->ruleDescription, page));
        // Empty keys are skipped and take no argument position: the keys "a", "", "b" give two
        // arguments, with "b" as number 1.
        std::vector<FormatArg> args;
        for (const std::string& key : _ruleConfig->strKey)
            if (!key.empty())
                args.emplace_back(TermHelper::Translate(key));
        // If the text cannot be formatted with these arguments, it is shown unformatted instead of
        // being lost.
        textDescription->SetText(args.empty() ? description : TryFormat(description, args).value_or(description));
    } else {
        textDescription->SetText({});
    }
    // Each arrow hides at its end of the pages. With one page or none, both are hidden.
    buttonLeft->node().SetActive(_index > 0);
    buttonRight->node().SetActive(_index < count - 1);
    // Dots are fixed nodes: with 5 of them and 3 pages, the first three show and the one at the
    // current index has its highlight on.
    for (int dot = 0; dot < static_cast<int>(goNodes.size()); ++dot) {
        Node& node = *goNodes[dot];
        node.SetActive(dot < count);
        if (!node.children().empty())
            node.children().front()->SetActive(dot == _index);
    }
}

void UIButtonRule::OnCreate() {
    button->onClick.Add(this, [this] {
        // The manager is looked up at the tap, and the tap does nothing while there is none.
        if (UIManager* ui = Shortcut::UI())
            ui->Open<WindowID::Rule>(ruleType);
    });
}

REGISTER_COMPONENT(RewardInfoWindow);
REGISTER_COMPONENT(UIItemSelect);
REGISTER_COMPONENT(ItemSelectWindow);
REGISTER_COMPONENT(RuleWindow);
REGISTER_COMPONENT(UIButtonRule);

} // namespace ostrabay
