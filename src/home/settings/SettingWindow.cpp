/*
 * Runs the settings window and the language window opened from it. Callbacks attached in OnCreate
 * write volumes and the graphics level into the SettingProgress that Settings() looks up, and
 * Refresh redraws the rows from current state. Refresh also pays pending link rewards, so it can
 * change progress as well as the screen. The language window picks by position in a list of names
 * taken in OnShow. While enabled, the settings window also refreshes on profile events and
 * language changes.
 */
#include "home/settings/SettingWindow.h"
#include "home/settings/SocialLinks.h"

#include "data/services/QuickBuild.h"
#include "data/setup/GameSetup.h"
#include "data/terms/TermKey.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/events/EventDispatcher.h"
#include "online/cloud/CloudSaveController.h"
#include "online/cloud/GameLogin.h"
#include "online/config/GameRemoteConfig.h"
#include "services/analytics/FirebaseService.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <array>
#include <tuple>
#include <utility>

namespace ostrabay {
namespace {

constexpr std::array GraphicNames = {"low", "medium", "high"};
constexpr std::array RefreshEvents = {EventID::NameUserChange, EventID::ChangeAvatar};

// Null while Progress has no data, so callers test the result. The pointer leads into the progress
// data and is looked up again on each call, not kept.
SettingProgress* Settings() {
    ProgressData* data = Progress::data();
    return data ? &data->setting() : nullptr;
}

// A language's own name for itself.
std::string NameOf(const std::string& language) {
    return Shared<Localization>().Translate(TermKey::Default::LanguageName, language);
}

} // namespace

void SettingWindow::OnCreate() {
    Window::OnCreate();
    sliderMusic->onValueChanged.Add(this, [this](float value) {
        if (SettingProgress* setting = Settings()) {
            // ApplyMusic is given no value, so the new volume has to be stored before it runs.
            setting->music = value;
            setting->ApplyMusic();
            Progress::OnDataChanged();
        }
        Refresh();
    });
    sliderSound->onValueChanged.Add(this, [this](float value) {
        if (SettingProgress* setting = Settings()) {
            setting->sound = value;
            setting->ApplySound();
            Progress::OnDataChanged();
        }
        Refresh();
    });
    // The level is captured by value, since the loop variable is gone by the time of a click. It
    // doubles as the GraphicLevel: the button at index 1 sets level 1 and is logged as "medium".
    for (int level = 0; level < static_cast<int>(buttonsGraphic.size()); ++level)
        buttonsGraphic[level]->OnClick.Add(this, [this, level] {
            if (SettingProgress* setting = Settings())
                setting->SetGraphic(static_cast<GraphicLevel>(level));
            Refresh();
            // The name table has three entries, so a fourth button would still set its level but
            // log nothing.
            if (FirebaseService* firebase = Shortcut::Firebase();
                firebase && level < static_cast<int>(GraphicNames.size()))
                firebase->button_click("graphic", GraphicNames[level], 0);
        });
    buttonSave->OnClick.Add(this, [] {
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        Shared<GameLogin>().CloudSave().OnClickSave();
    });
    buttonLoad->OnClick.Add(this, [] {
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        Shared<GameLogin>().CloudSave().OnClickLoad();
    });
    buttonGiftCode->OnClick.Add(this, [] {
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        if (UIManager* ui = Shortcut::UI())
            ui->RequestOpenWindow(WindowID::GiftCode);
    });
    for (const auto& [button, link] : {std::pair{buttonDiscord.get(), SocialLinks::Link::Chat},
                                       std::pair{buttonFacebook.get(), SocialLinks::Link::SocialPage}})
        button->OnClick.Add(this, [this, link] {
            // Open marks the reward claimable and Refresh pays it through ClaimPending. In the
            // other order the gems would wait for a later refresh.
            SocialLinks::Open(link);
            Refresh();
        });
    buttonCustomerService->OnClick.Add(this, [] { SocialLinks::OpenCustomerService(); });
    buttonLanguage->OnClick.Add(this, [] {
        if (UIManager* ui = Shortcut::UI())
            ui->RequestOpenWindow(WindowID::Language);
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    });
}

void SettingWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // The sliders are set without notifying, so that showing the window does not run the callbacks
    // from OnCreate and save values that were only read.
    if (const SettingProgress* setting = Settings()) {
        sliderMusic->SetValueWithoutNotify(setting->music);
        sliderSound->SetValueWithoutNotify(setting->sound);
    }
    Refresh();
}

void SettingWindow::OnEnable() {
    for (const EventID event : RefreshEvents)
        EventDispatcher::RegisterListener(event, this, &SettingWindow::OnEvent);
    // The language's name and the profile line are written here, not bound to terms: a language picked in the
    // language window above rewrites them at once.
    Shared<Localization>().onLanguageChanged.Add(this, &SettingWindow::Refresh);
}

// Removes the same listeners that OnEnable added, so a disabled window is not refreshed by them.
// An event added to RefreshEvents is covered on both sides.
void SettingWindow::OnDisable() {
    Window::OnDisable();
    for (const EventID event : RefreshEvents)
        EventDispatcher::RemoveListener(event, this, &SettingWindow::OnEvent);
    Shared<Localization>().onLanguageChanged.Remove(this, &SettingWindow::Refresh);
}

// Without progress data nothing is touched and the rows keep their last look.
void SettingWindow::Refresh() {
    const SettingProgress* setting = Settings();
    if (!setting)
        return;
    // Comes before the rows are drawn. After the chat link was first opened, this pays its 300
    // gems and IsClaimed turns true, so the +300 tag is hidden in the same pass.
    SocialLinks::ClaimPending();
    for (const auto& [button, reward, link] :
         {std::tuple{buttonDiscord.get(), textRewardDiscord.get(), SocialLinks::Link::Chat},
          std::tuple{buttonFacebook.get(), textRewardFacebook.get(), SocialLinks::Link::SocialPage}}) {
        button->node().SetActive(SocialLinks::IsShown(link));
        reward->SetText(Format("+{0}", SocialLinks::RewardSocial));
        reward->node().parent()->SetActive(!SocialLinks::IsClaimed(link));
    }
    // A build that names neither address shows no row for them.
    buttonDiscord->node().parent()->SetActive(SocialLinks::IsShown(SocialLinks::Link::Chat) ||
                                              SocialLinks::IsShown(SocialLinks::Link::SocialPage));
    // Customer service opens the social page, so its row depends on that link and has no address
    // of its own.
    buttonCustomerService->node().parent()->SetActive(SocialLinks::IsShown(SocialLinks::Link::SocialPage));
    // Ticks go by position: graphics level 2 lights the tick at index 2 and clears the others.
    for (int level = 0; level < static_cast<int>(_graphicTicks.size()); ++level)
        _graphicTicks[level]->SetActive(level == static_cast<int>(setting->graphicLevel()));
    _languageTxt->SetText(NameOf(EnumName(setting->Language())));
    buttonGiftCode->node().SetActive(Shared<GameLogin>().RemoteConfig().GetEnableGiftCode().second);
    const std::optional<LoginUserInfo>& user = Shared<GameLogin>().UserInfo();
    // The id line needs login data. Without it the line is hidden and its old text stays unread.
    _profileTxt->node().SetActive(user.has_value());
    if (user)
        _profileTxt->SetText(Format(Shared<Localization>().Translate("ui/profile_id"), user->UserId));
    const QuickBuild& build = Shortcut::BuildInfo();
    // Version 1.2 with bundle code 34 would read "v1.2 - b34"; in debug the build time follows in
    // brackets.
    _versionTxt->SetText(Shared<GameSetup>().IsDebug()
                             ? Format("v{0} - b{1} ({2})", build._version, build.BundleVersionCode(), build.BuildTime())
                             : Format("v{0} - b{1}", build._version, build.BundleVersionCode()));
}

void LanguageWindow::OnCreate() {
    Window::OnCreate();
    // The callbacks keep an index and not a name, because OnShow fills the list after they are
    // attached and fills it again on each showing. An index past the end of the list does nothing.
    for (size_t index = 0; index < buttonLanguages.size(); ++index)
        buttonLanguages[index]->OnClick.Add(this, [this, index] {
            if (index < _languagesName.size())
                SelectLanguage(_languagesName[index]);
        });
}

void LanguageWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    _languagesName = Shared<Localization>().WrittenLanguages();
    // With five buttons and three written languages, buttons 0 to 2 get names and buttons 3 and 4
    // are hidden. Languages beyond the number of buttons are not offered.
    for (size_t index = 0; index < buttonLanguages.size(); ++index) {
        UIBaseButton& button = *buttonLanguages[index];
        button.node().SetActive(index < _languagesName.size());
        if (index < _languagesName.size() && button.text())
            button.text()->SetText(NameOf(_languagesName[index]));
    }
    Refresh();
}

// Stops at the shorter of the two lists, so it can also run before OnShow has filled the names; it
// then marks nothing.
void LanguageWindow::Refresh() {
    const std::string& current = Shared<Localization>().currentLanguage();
    for (size_t index = 0; index < buttonLanguages.size() && index < _languagesName.size(); ++index)
        buttonLanguages[index]->SetActiveButton(_languagesName[index] == current);
}

// The name must parse as a LanguageID, differ from the current language and be known to
// Localization. If one of these fails, or there is no progress data, the click sound is the only
// effect.
void LanguageWindow::SelectLanguage(const std::string& name) {
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    const std::optional<LanguageID> language = ParseEnum<LanguageID>(name);
    SettingProgress* setting = Settings();
    if (!language || !setting || name == Shared<Localization>().currentLanguage() ||
        !Shared<Localization>().HasLanguage(name))
        return;
    setting->SetLanguage(*language);
    // Reads the current language again to move the mark, so it has to follow SetLanguage.
    Refresh();
    if (FirebaseService* firebase = Shortcut::Firebase())
        firebase->button_click("language", "language_click", static_cast<int>(*language));
    // Posted after the change, so that listeners redraw with the new language already set.
    EventDispatcher::PostEvent(EventID::RefreshMainMenu);
}

REGISTER_COMPONENT(SettingWindow);
REGISTER_COMPONENT(LanguageWindow);

} // namespace ostrabay
