/*
 * Draws the main menu's buttons and opens their windows. A button sets itself up on its first
 * Refresh, and the overrides call the base Refresh first, so the caption and click handler are
 * ready before they touch their own parts. Taps run through the virtual OnClickButton, where a
 * subclass checks its conditions and then calls Open. The broken caption is cached until the
 * language changes, which clears it and redraws one frame later.
 */
#include "home/menu/ButtonMainMenu.h"

#include "data/ids/FeatureType.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/format/TextHelpers.h"
#include "home/active/ActiveRewardController.h"
#include "home/idle/IdleRewardController.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "services/analytics/FirebaseService.h"
#include "state/helpers/OnlineChecks.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {

// Lets subclasses reach the private widget. It is dereferenced without a test, so the template has
// to supply it.
UIBaseButton& ButtonMainMenu::button() const {
    return *buttonClick;
}

void ButtonMainMenu::Init() {
    // Refresh tests this flag, which keeps a second click handler from being added on later
    // redraws.
    IsInit = true;
    // Calls through the virtual method, so the subclass's action runs.
    buttonClick->OnClick.Add(this, [this] { OnClickButton(); });
    // Taken before any growth. Later heights are worked out from this one, so repeated breaks do
    // not add up.
    if (const RectTransform* rect = node().GetComponent<RectTransform>())
        _heightDefault = rect->sizeDelta().y;
    if (const Label* caption = buttonClick->text())
        _captionTerm = caption->term();
}

void ButtonMainMenu::OnEnable() {
    Shared<Localization>().onLanguageChanged.Add(this, [this] {
        // Stops a redraw still waiting from an earlier change, so two quick changes end in one
        // refresh.
        _languageRefresh.Stop();
        _languageRefresh = DelayRefresh();
    });
}

void ButtonMainMenu::OnDisable() {
    Shared<Localization>().onLanguageChanged.RemoveAll(this);
}

Routine ButtonMainMenu::DelayRefresh() {
    co_await NextFrame();
    // Without this the redraw would find the cached caption and write the old language again.
    _strLineBreak.clear();
    Refresh();
}

void ButtonMainMenu::Refresh() {
    // Comes before the early return below, so a button that does not break its text still gets its
    // click handler.
    if (!IsInit)
        Init();
    Label* caption = buttonClick->text();
    if (!canBreakText || !caption)
        return;
    if (_strLineBreak.empty()) {
        const std::string text =
            _captionTerm.empty() ? caption->text() : Shared<Localization>().Translate(_captionTerm);
        // The height follows the result both ways: a default of 100 becomes 120 when the caption
        // breaks and returns to 100 when a new language fits on one line. Buttons that may not
        // grow keep their height.
        std::tie(_strLineBreak, _hasBreak) = PelsoExtensions::InsertLineBreak(text, CaptionMaxLength, 2);
        if (RectTransform* rect = node().GetComponent<RectTransform>(); rect && CanIncreaseHeight())
            rect->SetSizeDelta({rect->sizeDelta().x, _heightDefault + (_hasBreak ? GrowOnBreak : 0)});
    }
    caption->SetText(_strLineBreak);
}

void ButtonMainMenu::Open(WindowID window, const char* analyticsName) {
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(window);
    // A null name opens the window without reporting the click.
    if (FirebaseService* firebase = Shortcut::Firebase(); firebase && analyticsName)
        firebase->button_click("main_menu", analyticsName, 0);
}

void ButtonDailyLogin::Refresh() {
    ButtonMainMenu::Refresh();
    // Changes the look alone: the button stays in place while the feature is locked, and the tap
    // asks the gate again.
    button().SetActiveButton(FeaturedTypeExtension::IsUnlockFeature(FeatureType::DailyLogin, false));
}

void ButtonDailyLogin::OnClickButton() {
    if (FeaturedTypeExtension::IsUnlockFeature(FeatureType::DailyLogin, true))
        Open(WindowID::DailyLogin, "quest");
}

void ButtonIdleReward::Refresh() {
    ButtonMainMenu::Refresh();
    // A hidden button comes back because the main menu calls Refresh on its buttons whether or not
    // they are active.
    node().SetActive(IdleRewardController::CanShowButtonMainMenu());
}

void ButtonIdleReward::OnClickButton() {
    // The time check is reached only once the feature is unlocked.
    if (FeaturedTypeExtension::IsUnlockFeature(FeatureType::IdleReward, true) && GameUtils::IsSyncTime(true))
        Open(WindowID::IdleReward, "idle_reward");
}

void ButtonActiveReward::OnEnable() {
    // The base call keeps the language listener; the currency listener comes on top and is removed
    // in OnDisable with the same event and method.
    ButtonMainMenu::OnEnable();
    EventDispatcher::RegisterListener(EventID::CurrencyChange, this, &ButtonActiveReward::OnCurrencyChange);
}

void ButtonActiveReward::OnDisable() {
    ButtonMainMenu::OnDisable();
    EventDispatcher::RemoveListener(EventID::CurrencyChange, this, &ButtonActiveReward::OnCurrencyChange);
}

void ButtonActiveReward::Refresh() {
    ButtonMainMenu::Refresh();
    const bool shown = ActiveRewardController::CanShowButtonMainMenu();
    node().SetActive(shown);
    // A hidden button has no use for the countdown, the claim mark or the ring.
    if (!shown)
        return;
    // Time already run out counts as 0. The explicit type lets the two arguments of max differ.
    if (UITimeRemain* countdown = timeRemain.get())
        countdown->SetTimeRemain(std::max<std::int64_t>(ActiveRewardController::GetTimeRemain(), 0),
                                 TimeRemainFormatType::Auto2, true);
    goCanClaim->SetActive(ActiveRewardController::CanShowNoti());
    UpdateProcess();
}

void ButtonActiveReward::UpdateProcess() {
    const ActiveRewardConfig* step = ActiveRewardController::GetCurrentReward();
    // With no current step there is nothing to measure against, and a step time of 0 would divide
    // by zero; the ring keeps its last fill.
    if (!step || step->time <= 0)
        return;
    const auto left = static_cast<float>(std::max<std::int64_t>(ActiveRewardController::GetTimeRemain(), 0));
    // With a step time of 600 and 150 left, the fill is 1 - 150 / 600 = 0.75.
    imageProcess->SetFillAmount(1 - left / static_cast<float>(step->time));
}

void ButtonActiveReward::OnUpdate() {
    // Between redraws the ring moves once in five frames, and not before the first Refresh has set
    // the button up.
    if (isInit() && Time::frameCount() % FramesPerFill == 0)
        UpdateProcess();
}

void ButtonActiveReward::OnClickButton() {
    if (GameUtils::IsSyncTime(true))
        Open(WindowID::ActiveReward, "active_reward");
}

REGISTER_COMPONENT(ButtonDailyLogin);
REGISTER_COMPONENT(ButtonMapChest);
REGISTER_COMPONENT(ButtonActiveReward);
REGISTER_COMPONENT(ButtonIdleReward);

} // namespace ostrabay
