/*
 * Shows one optional item in a slot by choosing, creating and reusing icon views. SetData picks
 * the view for the item's kind and makes it current; the other setters then act on that view or on
 * the slot's own marks, so they belong after SetData. A click runs the built-in reaction first and
 * the owner's callback second.
 */
#include "ui/items/UIBaseItem.h"

#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/items/ItemViews.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

void UIBaseItem::OnCreate() {
    buttonClick->onClick.Add(this, &UIBaseItem::HandleClick);
}

bool UIBaseItem::GreysItself(RewardID type) {
    return type == RewardID::Commander || type == RewardID::CommanderCard || type == RewardID::Gear;
}

IBaseItem& UIBaseItem::GetBaseItemCache(const BaseItem& data) {
    const TemplateKey& key = ItemViews::TemplateOf(data.Type);
    // Views are cached by template rather than by kind, so two kinds with the same template share
    // one node. An entry whose view has gone is made again.
    if (const auto found = _objectCache.find(key.key); found != _objectCache.end() && found->second)
        return *found->second;
    Node& view = Instantiate(key, groups.get());
    view.SetLocalPosition({0, 0, 0});
    IBaseItem& item = view.RequireComponent<IBaseItem>();
    _objectCache[key.key] = &item;
    return item;
}

void UIBaseItem::SetData(std::optional<BaseItem> data, OnClick onClick, bool isSelect, bool canShowTooltip,
                         std::any controller) {
    // Stored before anything is drawn, since the calls further down read the item from here.
    _data = std::move(data);
    _onClick = std::move(onClick);
    _controller = std::move(controller);
    _canShowTooltip = canShowTooltip;
    if (Node* empty = goNull.get())
        empty->SetActive(!_data);
    if (_data) {
        // Hides every cached view first, because the next item may use another template and two
        // icons would overlap.
        if (_currentItem)
            for (const auto& [name, view] : _objectCache)
                if (view)
                    view->node().SetActive(false);
        IBaseItem& view = GetBaseItemCache(*_data);
        _currentItem = &view;
        view.node().SetActive(true);
        view.SetData(*_data, _controller);
    } else if (IBaseItem* view = _currentItem.get()) {
        // The view stays current although the slot is now empty, which is why other methods test
        // the item as well as the view.
        view->node().SetActive(false);
    }
    if (Node* mark = select.get())
        mark->SetActive(isSelect);
    // A reused slot must not keep the claimed mark of its last item.
    SetClaimed(false);
    SetSelect(false);
}

void UIBaseItem::HandleClick() {
    if (_canShowTooltip && _data) {
        // A copy, so that the rest of the click does not depend on the slot keeping this item.
        const BaseItem item = *_data;
        UIManager* manager = Shortcut::UI();
        if (item.Type == RewardID::ItemSelect && manager) {
            // The callback runs later, when the slot may have been emptied or given another item,
            // so it looks up view and item afresh.
            manager->RequestOpenWindow(WindowID::ItemSelect, item, {this, [this] {
                                                                        if (IBaseItem* view = _currentItem.get();
                                                                            view && _data)
                                                                            view->SetData(*_data, _controller);
                                                                    }});
        } else if (item.Type == RewardID::Gear && item.Id > 0 && manager) {
            // The owner's controller goes to the window if there is one, else the bare item. Gear
            // with an id of 0, or any item without a manager, gets the tooltip instead.
            manager->RequestOpenWindow(WindowID::GearDetail, _controller.has_value() ? _controller : std::any(item));
            Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        } else if (const auto& show = Shared<UIServices>().showToolTip) {
            // The tip hangs from the slot's lower edge, so that it leaves the slot and the row in view.
            const RectTransform* rect = node().GetComponent<RectTransform>();
            show(item, rect ? rect->worldBottomCentre() : node().position());
        }
    }
    // Runs for empty slots and without tooltips too, and comes last because the handler may change
    // the slot.
    if (_onClick)
        _onClick(*this);
}

void UIBaseItem::SetBlack(bool isBlack) {
    _isBlack = isBlack;
    Node* overlay = goBlack.get();
    if (!overlay)
        return;
    IBaseItem* view = _currentItem.get();
    // Kinds that darken themselves get the overlay switched off, or they would be darkened twice.
    if (_data && GreysItself(_data->Type) && view) {
        overlay->SetActive(false);
        view->SetBlack(isBlack);
    } else {
        overlay->SetActive(isBlack);
    }
    // On an empty slot the overlay takes the place of the empty picture.
    if (!_data && isBlack)
        if (Node* empty = goNull.get())
            empty->SetActive(false);
}

void UIBaseItem::SetClaimed(bool isClaimed) {
    if (Node* mark = goClaimed.get())
        mark->SetActive(isClaimed);
}

void UIBaseItem::SetSelect(bool isSelect) {
    IBaseItem* view = _currentItem.get();
    // A view that returns true draws the selection itself, so the slot's mark is hidden to avoid
    // showing both.
    if (view && _data && view->SetSelect(isSelect)) {
        if (Node* mark = select.get())
            mark->SetActive(false);
        return;
    }
    if (Node* mark = select.get())
        mark->SetActive(isSelect);
}

void UIBaseItem::SetStateReward(bool canClaimIsPass, bool isClaimed) {
    // A claimed reward is dark, ticked and never selected. With canClaimIsPass true, an unclaimed
    // one is selected; with it false, it shows no mark at all.
    SetBlack(isClaimed);
    SetClaimed(isClaimed);
    SetSelect(canClaimIsPass && !isClaimed);
}

// Call it after SetData, in which the view sets the visibility of its amount again.
void UIBaseItem::SetActiveAmount(bool isActive) {
    if (IBaseItem* view = shownItem())
        view->SetActiveAmount(isActive);
}

void UIBaseItem::SetSizeText(float sizeMax) {
    if (IBaseItem* view = shownItem())
        view->SetSizeText(sizeMax);
}

void UIBaseItem::SetGreyBackground(bool isGrey) {
    if (IBaseItem* view = shownItem())
        view->SetGreyBackground(isGrey);
}

// IBaseItem's own version does nothing, so only views that override it react; the upgrade mark and
// the waiting effect work the same way.
void UIBaseItem::SetCanNotiMerge(bool canMerge) {
    if (IBaseItem* view = shownItem())
        view->SetCanNotiMerge(canMerge);
}

void UIBaseItem::SetCanNotiUpgrade(bool isLevelUp) {
    if (IBaseItem* view = shownItem())
        view->SetCanNotiUpgrade(isLevelUp);
}

void UIBaseItem::PlayFxWaiting() {
    if (IBaseItem* view = shownItem())
        view->PlayFxWaiting();
}

void UIBaseItem::StopFxWaiting() {
    if (IBaseItem* view = shownItem())
        view->StopFxWaiting();
}

REGISTER_COMPONENT(UIBaseItem);

} // namespace ostrabay
