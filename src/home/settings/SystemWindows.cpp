/*
 * Drives three small windows: the community links, the rating prompt and the new-version notice.
 * OnCreate attaches the clicks, and OnShow sets the content again for each showing. The links and
 * their rewards go through SocialLinks, while the way to the store goes through AccountController.
 * Windows are closed by a request to the UIManager, which is skipped when there is none.
 */
#include "home/settings/SystemWindows.h"

#include "data/setup/GameSetup.h"
#include "data/terms/TermKey.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "home/account/AccountController.h"
#include "home/settings/SocialLinks.h"
#include "online/cloud/GameLogin.h"
#include "online/config/GameRemoteConfig.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <tuple>

namespace ostrabay {
namespace {

void Close(WindowID window) {
    if (UIManager* ui = Shortcut::UI())
        ui->RequestHideWindow(window);
}

} // namespace

void CommunityWindow::OnCreate() {
    Window::OnCreate();
    for (const auto& [button, link] : {std::pair{buttonDiscord.get(), SocialLinks::Link::Chat},
                                       std::pair{buttonFacebook.get(), SocialLinks::Link::SocialPage}})
        button->OnClick.Add(this, [this, link] {
            Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
            // The order matters: Open makes the reward claimable, ClaimPending pays it, and
            // Refresh then finds it claimed and replaces the amount with the link's name.
            SocialLinks::Open(link);
            // Goes through both links, so a chat reward left pending by the rating prompt is paid
            // here too, even when the other button was clicked.
            SocialLinks::ClaimPending();
            Refresh();
        });
}

void CommunityWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    Refresh();
}

void CommunityWindow::Refresh() {
    for (const auto& [button, label, link, name] :
         {std::tuple{buttonDiscord.get(), labelDiscord.get(), SocialLinks::Link::Chat, "Discord"},
          std::tuple{buttonFacebook.get(), labelFacebook.get(), SocialLinks::Link::SocialPage, "Facebook"}}) {
        button->node().SetActive(SocialLinks::IsShown(link));
        const bool claimed = SocialLinks::IsClaimed(link);
        // An unpaid chat link reads "+300" and a paid one reads "Discord". The label's first child
        // is shown only beside the amount.
        label->SetText(claimed ? std::string(name) : Format("+{0}", SocialLinks::RewardSocial));
        if (!label->node().children().empty())
            label->node().children().front()->SetActive(!claimed);
    }
}

void RateStoreWindow::OnCreate() {
    Window::OnCreate();
    for (const Ref<UIBaseButton>& button : buttonsRate)
        button->OnClick.Add(this, [this] {
            Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
            Store();
        });
    for (const Ref<UIBaseButton>& button : buttonsNo)
        button->OnClick.Add(this, [this] {
            Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
            No();
        });
    buttonDiscord->OnClick.Add(this, [] {
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        // Only marks the chat reward claimable. This window does not call ClaimPending, so the
        // gems wait for a window that does.
        SocialLinks::Open(SocialLinks::Link::Chat);
    });
}

void RateStoreWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // The remote setting picks one of the two request panels, and the other is hidden.
    const bool fiveStars = Shared<GameLogin>().RemoteConfig().GetIsTurnRate14Star().second;
    rateStore5Stars->SetActive(fiveStars);
    rateStore->SetActive(!fiveStars);
    // An earlier "no" may have left this panel on, so each showing starts with it hidden.
    rateStore3->SetActive(false);
    AccountController::RateStoreShown();
}

void RateStoreWindow::Store() {
    AccountController::GotoRateStore();
    Close(WindowID::RateStore);
}

// Swaps either request panel for the third one and leaves the window open, unlike Store. The chat
// button appears there only if the build has a chat link.
void RateStoreWindow::No() {
    rateStore->SetActive(false);
    rateStore5Stars->SetActive(false);
    rateStore3->SetActive(true);
    buttonDiscord->node().SetActive(SocialLinks::IsShown(SocialLinks::Link::Chat));
    AccountController::RateStoreDeclined();
}

void NewVersionWindow::OnCreate() {
    Window::OnCreate();
    buttonYes->OnClick.Add(this, [] {
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        AccountController::GotoRateStore();
        Close(WindowID::NewVersion);
    });
}

void NewVersionWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    Localization& terms = Shared<Localization>();
    // A caller's own title and text win. Without them the notice is built from translated terms
    // and the version number in the remote config.
    if (const NewVersionData* data = ParamOf(showParam)) {
        textTitle->SetText(data->title);
        textDescription->SetText(data->description);
    } else {
        const NewVersion version = Shared<GameLogin>().RemoteConfig().GetNewVersion().second;
        textTitle->SetText(terms.Translate(TermKey::Noti::NewVersionUpdate));
        textDescription->SetText(Format(terms.Translate(TermKey::Noti::NewVersionUpdateDesc), version.Version));
    }
    // Without a store to go to, the notice is only read.
    buttonYes->node().SetActive(Shared<GameSetup>().HasStoreLink());
}

REGISTER_COMPONENT(CommunityWindow);
REGISTER_COMPONENT(RateStoreWindow);
REGISTER_COMPONENT(NewVersionWindow);

} // namespace ostrabay
