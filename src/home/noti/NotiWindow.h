// The overlay that every screen tells the player things through: a toast, a busy spinner, the item and reward
// tooltips, a yes/no question, the power change and a dim background. It stays open above everything for the run.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "ui/window/Window.h"

#include <string>
#include <vector>

namespace ostrabay {

class Image;
class UINotification;
class UINotificationChangeStat;
class UINotiYesNo;
class UIToolTip;
class UIToolTipReward;

class NotiWindow : public Window {
public:
    // A new toast replaces the one on screen.
    void ShowNotification(const std::string& message);
    void ShowBusy(bool busy);
    void ShowToolTip(Vec3 position, const BaseItem& item);
    void ShowToolTip(Vec3 position, const std::string& title, const std::string& description);
    // An empty title reads "Rewards".
    void ShowToolTipReward(Vec3 position, const BaseItem& item, const std::string& title);
    // Closes the tooltip on top (an item's tooltip can stand over the reward tooltip); false when none is open.
    bool CloseToolTip();
    // Nothing unless the power went up.
    void ShowNotificationChangeStat(float power, float powerChange, std::vector<float> statsValue,
                                    std::vector<float> statsValueNew);
    // Either answer hides the panel and the background, then runs its callback.
    void ShowNotiYesNo(const std::string& description, Callback<> yes, Callback<> no);
    // The dim background follows the panels that want it.
    void BackgroundRefresh();

    const std::vector<Ref<UINotification>>& notifications() const { return _notifications; }

protected:
    void OnSetup() override;

private:
    void OnUpdate() override;

    Ref<Image> _background;
    Ref<UIToolTip> _toolTip;
    Ref<UIToolTipReward> _toolTipReward;
    Ref<UINotiYesNo> _notiYesNo;
    Ref<UINotification> notificationTemplate;
    Ref<UINotificationChangeStat> notificationChangeStat;
    Ref<Node> _busy;
    Ref<Node> _busyIcon;
    Ref<Node> _backgroundOns;

    std::vector<Ref<UINotification>> _notifications;
    Tween _busyRotateTween;
    Vec3 _busyRotateACycle{0, 0, -360};
    Tween _backgroundTween;

    FIELDS(NotiWindow, _background, _toolTip, _toolTipReward, _notiYesNo, notificationTemplate, notificationChangeStat,
           _busy, _busyIcon, _backgroundOns)
};

} // namespace ostrabay
