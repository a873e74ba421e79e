/*
 * Drives one overlay window whose parts are independent: each Show method fills its own child node
 * and activates it. Toasts are cloned from a hidden template and kept in a list for reuse. The dim
 * background has two drivers that share one node: the yes/no question switches it directly, while
 * BackgroundRefresh derives it from the active children of a container node. Tweens are kept in
 * members so that a new one can kill the one before it.
 */
#include "home/noti/NotiWindow.h"

#include "data/terms/TermHelper.h"
#include "engine/core/Application.h"
#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "home/noti/NotiPanels.h"
#include "ui/manager/UIManager.h"
#include "ui/toast/UINotification.h"
#include "ui/toast/UINotificationChangeStat.h"

namespace ostrabay {
namespace {

constexpr float BackgroundAlpha = 0.75f;
constexpr float BackgroundFadeSeconds = 0.25f;
constexpr float BusyCycleSeconds = 1;

} // namespace

void NotiWindow::OnSetup() {
    Window::OnSetup();
    _busy->SetActive(false);
    // The template stays inactive and only serves as the source for Clone; ShowNotification
    // activates a toast once its text is set.
    notificationTemplate->node().SetActive(false);
}

void NotiWindow::ShowNotification(const std::string& message) {
    // Hiding what is visible first both enforces one toast at a time and frees an entry for the
    // search below, so a second message normally reuses the first toast instead of cloning
    // another.
    for (const Ref<UINotification>& toast : _notifications)
        if (toast && toast->node().activeInHierarchy())
            toast->node().SetActive(false);
    UINotification* free = nullptr;
    for (const Ref<UINotification>& toast : _notifications)
        if (toast && !toast->node().activeInHierarchy()) {
            free = toast.get();
            break;
        }
    if (!free) {
        // Reached when the list is empty or holds no usable entry; the new toast joins the list so
        // that later messages can find it.
        free = &Clone(*notificationTemplate, &node());
        _notifications.emplace_back(free);
    }
    free->SetData(message);
    free->node().SetActive(true);
}

void NotiWindow::ShowBusy(bool busy) {
    _busy->SetActive(busy);
    if (!busy)
        return;
    // A repeated ShowBusy(true) must drop the running spin first, or two endless tweens would turn
    // the same icon.
    _busyRotateTween.Kill();
    // One loop turns the icon by -360 degrees about z in one second. Linear easing and incremental
    // loops join the turns without a pause, and unscaled time keeps it spinning when game time is
    // slowed or stopped.
    _busyRotateTween = Tween::Spin(*_busyIcon, _busyRotateACycle, BusyCycleSeconds)
                           .SetEase(Ease::Linear)
                           .SetLoops(-1, LoopType::Incremental)
                           .SetUnscaled();
}

void NotiWindow::ShowToolTip(Vec3 position, const BaseItem& item) {
    std::string title = TermHelper::GetName(item);
    // A commander's cards say whose they are.
    if (item.Type == RewardID::CommanderCard && item.Id > 0)
        title += " - " + TermHelper::CommanderName(static_cast<CommanderID>(item.Id));
    ShowToolTip(position, title, TermHelper::GetDescription(item));
}

void NotiWindow::ShowToolTip(Vec3 position, const std::string& title, const std::string& description) {
    _toolTip->node().SetActive(true);
    _toolTip->SetData(position, {title, description});
}

void NotiWindow::ShowToolTipReward(Vec3 position, const BaseItem& item, const std::string& title) {
    _toolTipReward->node().SetActive(true);
    _toolTipReward->SetData(position, {item, title});
}

bool NotiWindow::CloseToolTip() {
    // The order sets the priority: the item tooltip is tried before the reward tooltip, and one
    // call closes at most one. With both open, the first call closes the item's, the second the
    // reward's, and the third returns false.
    for (UIBaseToolTip* tip :
         {static_cast<UIBaseToolTip*>(_toolTip.get()), static_cast<UIBaseToolTip*>(_toolTipReward.get())})
        if (tip && tip->node().activeSelf()) {
            tip->Close();
            return true;
        }
    return false;
}

void NotiWindow::ShowNotificationChangeStat(float power, float powerChange, std::vector<float> statsValue,
                                            std::vector<float> statsValueNew) {
    // Zero counts as no gain too, and the return comes before activation, so a panel already on
    // screen is left as it was.
    if (powerChange <= 0)
        return;
    notificationChangeStat->node().SetActive(true);
    notificationChangeStat->SetData(power, powerChange, std::move(statsValue), std::move(statsValueNew));
}

void NotiWindow::ShowNotiYesNo(const std::string& description, Callback<> yes, Callback<> no) {
    // The handlers capture their own reference to the background and copies of the callbacks, and
    // test each before use, so either answer may be left empty.
    const Ref<Image> background = _background;
    _notiYesNo->SetData(description,
                        Callback<>(this,
                                   [background, yes] {
                                       if (background)
                                           background->node().SetActive(false);
                                       if (yes)
                                           yes();
                                   }),
                        Callback<>(this, [background, no] {
                            if (background)
                                background->node().SetActive(false);
                            if (no)
                                no();
                        }));
    _notiYesNo->node().SetActive(true);
    _background->node().SetActive(true);
}

void NotiWindow::BackgroundRefresh() {
    bool wanted = false;
    for (const auto& panel : _backgroundOns->children())
        wanted = wanted || panel->activeSelf();
    // Acting only on a change keeps a visible background from fading in again whenever another
    // panel opens on top.
    if (wanted == _background->node().activeSelf())
        return;
    _background->node().SetActive(wanted);
    if (!wanted)
        return;
    // The fade starts from alpha 0 and reaches 0.75 in a quarter of a second, with red, green and
    // blue kept. Hiding takes the early return above and is immediate.
    Color color = _background->color();
    color.a = 0;
    _background->SetColor(color);
    _backgroundTween.Kill();
    color.a = BackgroundAlpha;
    _backgroundTween = UiTween::Tint(*_background, color, BackgroundFadeSeconds).SetUnscaled();
}

// The spinner's keys are a developer's aid.
void NotiWindow::OnUpdate() {
    if (!Application::isDebug())
        return;
    const Input& input = Shared<Input>();
    if (input.WasKeyPressed(KeyCode::F4))
        ShowBusy(true);
    else if (input.WasKeyPressed(KeyCode::F5))
        ShowBusy(false);
}

REGISTER_COMPONENT(NotiWindow);

} // namespace ostrabay
