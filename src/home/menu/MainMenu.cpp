#include "home/menu/MainMenu.h"

#include "data/Constant.h"
#include "data/ids/WindowID.h"
#include "data/setup/GameSetup.h"
#include "data/terms/TermHelper.h"
#include "data/ui/RewardIcons.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "foundation/events/EventDispatcher.h"
#include "home/autoshow/AutoShowPopupController.h"
#include "home/campaign/CampaignController.h"
#include "home/campaign/CampaignLevelController.h"
#include "home/menu/ButtonMainMenu.h"
#include "home/menu/UIMainMenuGroup.h"
#include "home/popups/UnlockedFeatureWindow.h"
#include "online/cloud/GameLogin.h"
#include "online/server/ServerController.h"
#include "services/analytics/FirebaseService.h"
#include "state/flow/GameManager.h"
#include "state/shortcut/Shortcut.h"
#include "tutorial/Tutorial.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"
#include "ui/swipe/UIDotSlide.h"
#include "ui/swipe/UISwipeMenu.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ostrabay {
namespace {

// Game seconds: the wait before an automatic popup, and the least time between two.
constexpr double PopupDelaySeconds = 0.2;
constexpr double PopupSpacingSeconds = 0.1;
constexpr float BackdropRevealSeconds = 1;
constexpr float BackdropRevealSpan = 1.2f; // The side of the revealing square, in diagonals of the page.
constexpr std::array RefreshEvents{EventID::LevelAccountChange, EventID::RefreshMainMenu, EventID::IAPPurchaseDone};

// The next popup of the day waits for the home window to be on top, with no unlock popup up.
bool HomeIsUncovered(const UIManager& ui) {
    if (ui.GetTopWindowID() != WindowID::Home)
        return false;
    const Window* unlock = ui.GetWindow(WindowID::UnlockedFeature);
    return !unlock || !unlock->IsOpen();
}

} // namespace

void MainMenu::Init() {
    buttonBattle->onClick.Add(this, &MainMenu::OnClickButtonBattle);
    buttonSetting->onClick.Add(this, &MainMenu::OnClickButtonSetting);
    if (buttonInventory)
        buttonInventory->onClick.Add(this, &MainMenu::OnClickButtonInventory);
    buttonPrevChapter->onClick.Add(
        this, [this] { ShowChapter((_chapterOld + Constant::maxCampaign - 1) % Constant::maxCampaign); });
    buttonNextChapter->onClick.Add(this, [this] { ShowChapter((_chapterOld + 1) % Constant::maxCampaign); });
    if (swipeMenu) {
        swipeMenu->SetData(Constant::maxCampaign);
        swipeMenu->OnChangeIndexSelect = [this](int chapter) { OnChangeIndexSelect(chapter); };
    }
}

void MainMenu::ShowChapter(int chapter) {
    if (swipeMenu)
        swipeMenu->SetPosition(chapter, Constant::maxCampaign);
    OnChangeIndexSelect(chapter);
}

void MainMenu::OnEnable() {
    // The model is fetched afresh: a reload replaces it.
    ChangeChapterFrom from = ChangeChapterFrom::None;
    if (CampaignController* campaign = Shortcut::Campaign()) {
        const int shown = campaign->GetChapterMax();
        from = shown > _chapterOld ? ChangeChapterFrom::Next : ChangeChapterFrom::Previous;
        _chapterOld = shown;
        campaign->SetChapterSelect(_chapterOld);
        // The menu places itself again a few frames on, once the page is laid out.
        if (swipeMenu)
            swipeMenu->SetPosition(_chapterOld, Constant::maxCampaign);
    }
    for (const EventID event : RefreshEvents)
        EventDispatcher::RegisterListener(event, this, &MainMenu::OnRefresh);
    Refresh();
    RefreshPuppetChapter(from);
    CheckAndShowUnlockFeature();
}

void MainMenu::CheckAndShowUnlockFeature() {
    _unlockCheck.Stop();
    _unlockCheck = DelayCheckAndShowUnlockFeature();
}

Routine MainMenu::DelayCheckAndShowUnlockFeature() {
    if (Shared<GameSetup>().TurnOffAutoShowPopup())
        co_return;
    co_await NextFrame();
    GameManager* game = GameManager::Ins();
    if (!game || !game->IsInHome())
        co_return;
    if (Shared<GameSetup>().features.empty()) {
        // With no unlock to announce, a tutorial that is due here comes first, and holds the day's popups.
        if (Tutorial* tutorial = Shortcut::Tutorial()) {
            tutorial->OnHomeCampaignTabEnable();
            if (!tutorial->CanShowAutoUIOnHome())
                co_return;
        }
        const std::vector<WindowID> windows = AutoShowPopupController::GetWindowCanShow();
        _windowAutoShow.assign(windows.begin(), windows.end());
        // The refresh starts the queue.
        Refresh();
        co_return;
    }
    AutoShowPopupController::ShowWindow(WindowID::UnlockedFeature);
    if (UIManager* ui = Shortcut::UI())
        ui->Open<WindowID::UnlockedFeature>(UnlockedFeatureWindow::Announce{},
                                            Callback<>(this, &MainMenu::CheckAndShowUnlockFeature));
}

void MainMenu::OnDisable() {
    for (const EventID event : RefreshEvents)
        EventDispatcher::RemoveListener(event, this, &MainMenu::OnRefresh);
    _unlockCheck.Stop();
    _popupCheck.Stop();
}

void MainMenu::CheckAndShowPopup() {
    if (Shared<GameSetup>().TurnOffAutoShowPopup() || Time::time() < _timeCheckShowPopup)
        return;
    if (const Tutorial* tutorial = Shortcut::Tutorial(); tutorial && !tutorial->CanShowAutoUIOnHome())
        return;
    _popupCheck.Stop();
    _popupCheck = DelayCheckAndShowPopup();
}

// A popup that covers the home screen meanwhile (the reward of a login claimed as its window closed, a window the
// player opened) holds the queue until it closes. A window the player has already opened in this run is counted and
// passed over, and the next one follows.
Routine MainMenu::DelayCheckAndShowPopup() {
    while (!_windowAutoShow.empty()) {
        co_await WaitUntil([] {
            const UIManager* ui = Shortcut::UI();
            return !ui || (!ui->isLoading() && HomeIsUncovered(*ui));
        });
        co_await Delay(PopupDelaySeconds);
        UIManager* ui = Shortcut::UI();
        if (!ui || _windowAutoShow.empty())
            co_return;
        if (!HomeIsUncovered(*ui))
            continue;
        const WindowID window = _windowAutoShow.front();
        _windowAutoShow.pop_front();
        AutoShowPopupController::ShowWindow(window);
        _timeCheckShowPopup = Time::time() + PopupSpacingSeconds;
        // The window takes the queue on when it closes, that once: opened again later, by a tap, it goes on alone.
        if (!ui->windowOpened.contains(window)) {
            ui->RequestOpenWindowOnce(window, {}, Callback<>(this, &MainMenu::CheckAndShowPopup));
            if (const Window* opened = ui->GetWindow(window); opened && opened->IsOpen())
                co_return;
        }
    }
}

void MainMenu::OnShow(const std::any& showParam) {
    BaseTab::OnShow(showParam);
    Refresh();
    RefreshPuppetChapter(ChangeChapterFrom::None);
    Shared<GameLogin>().Server().CheckAutoBanLimits();
}

void MainMenu::Refresh() {
    BaseTab::Refresh();
    CampaignController* campaign = Shortcut::Campaign();
    CampaignChapterController* chapter = campaign ? campaign->GetChapter() : nullptr;
    if (!chapter)
        return;
    const auto [difficulty, level] = campaign->GetMaxLevelPassedNew(chapter->ChapterId());
    campaign->SetChapterDifficulty(difficulty);
    if (glow && chapter->ChapterId() < static_cast<int>(GlowColors.size()))
        glow->SetColor(GlowColors[chapter->ChapterId()]);
    textName->SetText(chapter->ChapterName());
    textLevel->SetText(Format("{0}/{1}", level + 1, chapter->MaxLevel()));
    textDifficulty->SetText(CampaignController::DifficultyName(difficulty));
    if (iconDificulty)
        iconDificulty->SetSprite(UIUtil::GetIcon(difficulty));
    const CampaignLevelController* next = chapter->GetLevel(difficulty, level);
    if (imageLevel) {
        const Sprite island = next ? next->GetIcon() : Sprite();
        imageLevel->SetSprite(island);
        imageLevel->node().SetActive(static_cast<bool>(island));
    }
    if (textIsland)
        textIsland->SetText(next ? TermHelper::IslandName(next->LevelId()) : std::string());
    if (dotSlides)
        dotSlides->SetData(chapter->ChapterId(), Constant::maxCampaign);
    for (const Ref<ButtonMainMenu>& button : buttonsEvent)
        button->Refresh();
    // After the buttons, which show or hide themselves.
    for (OptionalRef<UIMainMenuGroup>* group : {&groupLeft, &groupRight})
        if (*group)
            (*group)->Refresh();
    const bool playable = campaign->CanPlay(chapter->ChapterId(), LevelDifficulty::Easy, 0);
    buttonBattle->node().SetActive(playable);
    textLockChapter->node().SetActive(!playable);
    if (!playable)
        textLockChapter->SetText(Format(Shared<Localization>().Translate("ui/complete_previous_chapter"),
                                        campaign->ChapterSelect(),
                                        CampaignController::DifficultyName(LevelDifficulty::Easy)));
    // Whatever redraws the page also takes up a queue of the day's popups that stalled.
    CheckAndShowPopup();
}

void MainMenu::OnChangeIndexSelect(int chapter) {
    if (chapter == _chapterOld)
        return;
    if (CampaignController* campaign = Shortcut::Campaign())
        campaign->SetChapterSelect(chapter);
    const ChangeChapterFrom from = chapter > _chapterOld ? ChangeChapterFrom::Next : ChangeChapterFrom::Previous;
    _chapterOld = chapter;
    Refresh();
    RefreshPuppetChapter(from);
    Shared<UIServices>().PlaySound(&UISoundConfig::switchChapter);
}

void MainMenu::RefreshPuppetChapter(ChangeChapterFrom changeFrom) {
    Image* front = backgroundChapterFront.get();
    if (!front || _chapterOld < 0 || _chapterOld >= static_cast<int>(spritesBGChapter.size()))
        return;
    Image* back = backgroundChapterBack.get();
    if (back) {
        back->SetSprite(front->sprite());
        if (auto* frontRect = front->node().GetComponent<RectTransform>())
            if (const auto* backRect = back->node().GetComponent<RectTransform>()) {
                frontRect->SetAnchoredPosition(backRect->anchoredPosition());
                frontRect->SetSizeDelta(backRect->sizeDelta());
            }
    }
    front->SetSprite(spritesBGChapter[_chapterOld]);
    RectTransform* mask = backgroundChapterMask.get();
    const auto* page = node().GetComponent<RectTransform>();
    if (!mask || !page)
        return;
    // A square that covers the page whatever its shape, from the centre out.
    const Vec2 size = page->rect().size();
    const float side = BackdropRevealSpan * std::sqrt(size.x * size.x + size.y * size.y);
    Tween::KillOf(*mask);
    mask->SetSizeDelta({0, 0});
    if (changeFrom == ChangeChapterFrom::None)
        mask->SetSizeDelta({side, side});
    else
        UiTween::Resize(*mask, {side, side}, BackdropRevealSeconds);
}

void MainMenu::OnClickButtonSetting() {
    setting->SetActive(true);
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

void MainMenu::OnClickButtonInventory() {
    if (FirebaseService* analytics = Shortcut::Firebase())
        analytics->button_click("main_menu", "inventory", 0);
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(WindowID::Inventory);
    Shared<UIServices>().PlaySound(&UISoundConfig::openInventory);
}

void MainMenu::OnClickButtonBattle() {
    // The manager that holds this page, which is the live one in a running game.
    UIManager* ui = node().GetComponentInParent<UIManager>();
    if (!ui)
        ui = Shortcut::UI();
    if (ui)
        ui->RequestOpenWindow(WindowID::CampaignWindow);
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

REGISTER_COMPONENT(MainMenu);

} // namespace ostrabay
