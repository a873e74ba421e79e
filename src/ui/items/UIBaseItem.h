// An item slot: it shows one item through the icon view of its kind, made on first need and then reused, with the
// looks of a reward track (greyed, claimed, selected). A click opens the item's details when the slot allows it.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "ui/items/IBaseItem.h"

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ostrabay {

class UIBaseItem : public Component {
public:
    using OnClick = std::function<void(UIBaseItem&)>;

    // None shows the empty slot. The select look ends off whatever `isSelect` says.
    void SetData(std::optional<BaseItem> data, OnClick onClick = {}, bool isSelect = false, bool canShowTooltip = true,
                 std::any controller = {});
    void SetBlack(bool isBlack);
    void SetClaimed(bool isClaimed);
    void SetSelect(bool isSelect);
    void SetStateReward(bool canClaimIsPass, bool isClaimed);
    void SetActiveAmount(bool isActive);
    void SetSizeText(float sizeMax);
    void SetGreyBackground(bool isGrey);
    void SetCanNotiMerge(bool canMerge);
    void SetCanNotiUpgrade(bool isLevelUp);
    void PlayFxWaiting();
    void StopFxWaiting();

    const std::optional<BaseItem>& data() const { return _data; }
    IBaseItem* currentItem() const { return _currentItem.get(); }
    bool isBlack() const { return _isBlack; }
    // The views made so far.
    int cachedViewCount() const { return static_cast<int>(_objectCache.size()); }

protected:
    void OnCreate() override;

private:
    // The view of the item on show; none while the slot is empty, since its last view may still hold the model of an
    // item that is gone (a commander's, once a reloaded progress has made the models anew).
    IBaseItem* shownItem() const { return _data ? _currentItem.get() : nullptr; }
    IBaseItem& GetBaseItemCache(const BaseItem& data);
    void HandleClick();
    // Kinds whose view greys itself.
    static bool GreysItself(RewardID type);

    OptionalRef<Node> goNull;
    Ref<Node> groups;
    OptionalRef<Node> select;
    OptionalRef<Node> goBlack;
    OptionalRef<Node> goClaimed;
    Ref<Button> buttonClick;

    std::map<std::string, Ref<IBaseItem>> _objectCache;
    std::optional<BaseItem> _data;
    OnClick _onClick;
    Ref<IBaseItem> _currentItem;
    bool _canShowTooltip = false;
    std::any _controller;
    bool _isBlack = false;

    FIELDS(UIBaseItem, goNull, groups, select, goBlack, goClaimed, buttonClick)
};

} // namespace ostrabay
