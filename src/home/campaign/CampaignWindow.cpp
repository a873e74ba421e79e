/*
 * Shows one chapter of the campaign at a chosen difficulty and starts the selected level. The
 * chapter and difficulty live in the save through CampaignController, while the selected level is
 * the position of the swipe menu. Each input handler first changes that state and then calls
 * Refresh, which redraws the whole window from it, so new controls should follow the same order.
 * Starting a battle checks access, stage and energy before it spends anything.
 */
#include "home/campaign/CampaignWindow.h"

#include "battle/field/BattleInfo.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterRequipment.h"
#include "data/config/GameConfig.h"
#include "data/terms/TermHelper.h"
#include "data/troops/Classify.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/campaign/CampaignController.h"
#include "home/campaign/CampaignLevelController.h"
#include "home/campaign/UIButtonTeam.h"
#include "home/campaign/UICampaignDifficulty.h"
#include "home/campaign/UICampaignLevel.h"
#include "home/campaign/UICampaignRequipment.h"
#include "home/campaign/UIEnemy.h"
#include "state/flow/BattleStage.h"
#include "state/flow/GameManager.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/UIServices.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/swipe/UISwipeMenu.h"

#include <algorithm>
#include <iterator>

namespace ostrabay {

namespace {

std::string Term(std::string_view key) {
    return Shared<Localization>().Translate(key);
}

} // namespace

void CampaignWindow::OnCreate() {
    Window::OnCreate();
    buttonPrev->onClick.Add(this, &CampaignWindow::OnClickButtonPrev);
    buttonNext->onClick.Add(this, &CampaignWindow::OnClickButtonNext);
    buttonStart->onClick.Add(this, &CampaignWindow::OnClickButtonStart);
    swipeMenu->OnChangeIndexSelect = [this](int) { Refresh(); };
    // The row starts out just past the furthest level won, until it is placed on the level to show.
    CampaignController* campaign = Shortcut::Campaign();
    CampaignChapterController* chapter = campaign ? campaign->GetChapter() : nullptr;
    // An empty chapter would divide by zero below. With LevelMax 3 in a chapter of 10 levels the
    // bar starts at 0.4, and with LevelMax 9 at 0.
    if (chapter && chapter->MaxLevel() > 0)
        swipeMenu->scrollbar().SetValue(campaign->LevelMax == chapter->MaxLevel() - 1
                                            ? 0.f
                                            : static_cast<float>(campaign->LevelMax + 1) /
                                                  static_cast<float>(chapter->MaxLevel()));
}

void CampaignWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    CampaignController* campaign = Shortcut::Campaign();
    if (!campaign)
        return;
    // A caller may name the exact place to open, otherwise InitLevel picks one. The chapter is set
    // before the level because SetLevelSelect clamps against the length of the selected chapter.
    if (const auto* at = ParamOf(showParam)) {
        campaign->SetChapterSelect(at->chapter);
        campaign->SetChapterDifficulty(at->levelDifficulty);
        SetLevelSelect(at->level);
    } else {
        InitLevel();
    }
    Refresh();
}

int CampaignWindow::LevelSelect() const {
    return swipeMenu->indexSelect();
}

void CampaignWindow::SetLevelSelect(int level) {
    CampaignController* campaign = Shortcut::Campaign();
    CampaignChapterController* chapter = campaign ? campaign->GetChapter() : nullptr;
    const int count = chapter ? chapter->MaxLevel() : 0;
    // The inner max keeps the upper bound at 0 or more for an empty or missing chapter; std::clamp
    // is undefined when its upper bound lies below the lower one.
    swipeMenu->SetPosition(std::clamp(level, 0, std::max(count - 1, 0)), count);
}

// Takes over the difficulty as well as the level, so changing the chapter can also change the
// difficulty shown.
void CampaignWindow::InitLevel() {
    CampaignController* campaign = Shortcut::Campaign();
    if (!campaign)
        return;
    const auto [difficulty, level] = campaign->GetMaxLevelPassedNew(campaign->ChapterSelect());
    campaign->SetChapterDifficulty(difficulty);
    SetLevelSelect(level);
}

// Places the row for a difficulty the player has picked, without altering that difficulty. In a
// chapter of 10 levels a furthest win at index 3 selects 4, and one at index 9 stays at 9. A
// negative result is clamped to 0 by SetLevelSelect.
void CampaignWindow::InitLevelDifficulty() {
    CampaignController* campaign = Shortcut::Campaign();
    CampaignChapterController* chapter = campaign ? campaign->GetChapter() : nullptr;
    if (!chapter)
        return;
    int level = chapter->GetLevelPassMax(campaign->ChapterDifficulty());
    if (level > 0 && level < chapter->MaxLevel() - 1)
        ++level;
    SetLevelSelect(level);
}

void CampaignWindow::OnClickButtonPrev() {
    if (CampaignController* campaign = Shortcut::Campaign())
        campaign->OnPrevChapterSelect();
    // Must come between the chapter change and Refresh: it reads the new chapter and sets the
    // difficulty and level that Refresh draws.
    InitLevel();
    Refresh();
    Shared<UIServices>().PlaySound(&UISoundConfig::switchChapter);
}

void CampaignWindow::OnClickButtonNext() {
    if (CampaignController* campaign = Shortcut::Campaign())
        campaign->OnNextChapterSelect();
    InitLevel();
    Refresh();
    Shared<UIServices>().PlaySound(&UISoundConfig::switchChapter);
}

void CampaignWindow::OnClickLevelDifficulty(LevelDifficulty difficulty) {
    if (CampaignController* campaign = Shortcut::Campaign())
        campaign->SetChapterDifficulty(difficulty);
    // InitLevel would not do here, since it would overwrite the difficulty just chosen with the
    // one it derives from the records.
    InitLevelDifficulty();
    Refresh();
    Shared<UIServices>().PlaySound(&UISoundConfig::switchTab);
}

void CampaignWindow::Refresh() {
    // The model is fetched afresh: a reload replaces it.
    CampaignController* campaign = Shortcut::Campaign();
    CampaignChapterController* chapter = campaign ? campaign->GetChapter() : nullptr;
    if (!chapter)
        return;
    // Chapters can differ in length, so a position kept from a longer one is pulled back to the
    // last level before anything is looked up with it.
    if (LevelSelect() >= chapter->MaxLevel())
        SetLevelSelect(chapter->MaxLevel() - 1);
    const int levelSelect = LevelSelect();
    const LevelDifficulty difficulty = campaign->ChapterDifficulty();
    if (imageBG && static_cast<size_t>(difficulty) < spritesBG.size())
        imageBG->SetSprite(spritesBG[static_cast<size_t>(difficulty)]);
    textName->SetText(chapter->ChapterName());
    for (size_t index = 0; index < buttonDifficultys.size(); ++index) {
        const auto each = static_cast<LevelDifficulty>(index);
        buttonDifficultys[index]->SetData(each == difficulty, each,
                                          [this](LevelDifficulty chosen) { OnClickLevelDifficulty(chosen); });
    }
    CampaignLevelController* level = chapter->GetLevel(difficulty, levelSelect);
    if (imageLevel)
        imageLevel->SetSprite(level ? level->GetIcon() : Sprite());
    if (textIsland)
        textIsland->SetText(level ? TermHelper::IslandName(level->LevelId()) : std::string());
    RefreshEnemies(level);
    if (level) {
        if (UICampaignRequipment* requirements = campaignRequipment.get())
            requirements->SetData(*level, difficulty);
        // Asks about this difficulty alone, unlike IsPassed, which covers the whole island. A
        // level won only on Easy still carries its first-clear badge and first-win rewards on
        // Normal.
        const bool won = level->UserData().GetOrCreateDificultyProgress(difficulty).isWin;
        if (Node* badge = goFirstClear.get())
            badge->SetActive(!won);
        // The same choice between the two lists that RecordWin makes, so the player sees what the
        // win will pay, apart from the chance reward, the cards and the star chests.
        if (UIListBaseItem* list = rewards.get())
            list->SetData(won ? level->Config().rewardWin : level->Config().firstRewardWin);
    }
    swipeMenu->SetData(chapter->MaxLevel());
    RefreshLevels(*chapter, difficulty);
    textEnergy->SetText(Format("x{0}", campaign->SpentEnergy.Amount));
    // One answer decides the start button, the team button and the lock text, so either the
    // buttons or the reason for the lock is visible.
    const bool playable = campaign->CanPlay(chapter->ChapterId(), difficulty, levelSelect);
    buttonStart->node().SetActive(playable);
    if (UIButtonTeam* team = buttonTeam.get()) {
        team->node().SetActive(playable);
        team->Refresh();
    }
    textLockPlay->node().SetActive(!playable);
    if (playable)
        return;
    // The branches follow the order of the tests in CanPlay, so the text names the condition that
    // failed. For the fourth chapter, index 3, a locked Normal names chapter 4 on Easy, and a
    // locked Easy names chapter 3: the index itself is the previous chapter's number counted from
    // 1. The first chapter on Easy does not get here, as its first level is open.
    if (levelSelect > 0)
        textLockPlay->SetText(Term("ui/need_clear_previous_map"));
    else if (difficulty != LevelDifficulty::Easy)
        textLockPlay->SetText(
            Format(Term("ui/complete_previous_chapter"), campaign->ChapterSelect() + 1,
                   CampaignController::DifficultyName(static_cast<LevelDifficulty>(static_cast<int>(difficulty) - 1))));
    else
        textLockPlay->SetText(Format(Term("ui/complete_previous_chapter"), campaign->ChapterSelect(),
                                     CampaignController::DifficultyName(LevelDifficulty::Easy)));
}

// Bosses and elites are copied first and the rest after them, each group in its original order.
// With six kinds, five slots and a boss listed last, the boss takes the first slot and the last
// ordinary kind is dropped. A null level hides every slot.
void CampaignWindow::RefreshEnemies(const CampaignLevelController* level) {
    // With more kinds than slots, the ones that matter most stay in view.
    std::vector<AttackerID> kinds;
    if (level) {
        const auto leads = [](AttackerID kind) { return Classify::NVIsBoss(kind) || Classify::NVIsElite(kind); };
        std::ranges::copy_if(level->AttackerIDs(), std::back_inserter(kinds), leads);
        // Uses the same predicate as the copy above, so each kind lands in exactly one of the two
        // groups.
        std::ranges::remove_copy_if(level->AttackerIDs(), std::back_inserter(kinds), leads);
    }
    for (size_t index = 0; index < enemies.size(); ++index) {
        const bool shown = index < kinds.size();
        enemies[index]->node().SetActive(shown);
        if (shown)
            enemies[index]->SetData(kinds[index]);
    }
}

// Each slot of the swipe row: its level at this difficulty, whether it can be played, and whether it is still to be
// cleared. On Normal and Hard a level counts as cleared once the run of levels before it reached the same difficulty.
void CampaignWindow::RefreshLevels(CampaignChapterController& chapter, LevelDifficulty difficulty) {
    // Used below without a null check; Refresh, which makes the call, has already found the
    // campaign.
    CampaignController* campaign = Shortcut::Campaign();
    for (int index = 0; index < static_cast<int>(campaignLevels.size()); ++index) {
        UICampaignLevel* slot = campaignLevels[index].get();
        CampaignLevelController* level = chapter.GetLevel(difficulty, index);
        // There may be more slots than levels, and a slot may be unset. The surplus ones are
        // hidden and skipped.
        const bool shown = slot && level && index < chapter.MaxLevel();
        if (slot)
            slot->node().SetActive(shown);
        if (!shown)
            continue;
        // On Normal, islands whose highest results are Normal, Normal, Easy, Easy give false,
        // false, true, false: the flag marks the place where the difficulty drops. The fourth is
        // held back by CanPlay instead, because the third is not yet won on Normal.
        bool isLock = false;
        if (difficulty == LevelDifficulty::Easy)
            isLock = !level->UserData().IsPassed();
        else if (index == 0)
            isLock = difficulty != level->UserData().Difficulty();
        else if (CampaignLevelController* previous = chapter.GetLevel(difficulty, index - 1))
            isLock = level->UserData().Difficulty() != previous->UserData().Difficulty();
        slot->SetData(*level, campaign->CanPlay(chapter.ChapterId(), difficulty, index), isLock);
    }
}

void CampaignWindow::OnClickButtonStart() {
    CampaignController* campaign = Shortcut::Campaign();
    if (!campaign)
        return;
    const LevelDifficulty difficulty = campaign->ChapterDifficulty();
    const int levelSelect = LevelSelect();
    // Checked again at the click, so that starting does not depend on Refresh having hidden the
    // button in time.
    if (!campaign->CanPlay(campaign->ChapterSelect(), difficulty, levelSelect)) {
        Shared<UIServices>().ShowNotification(Term("ui/need_clear_previous_map"));
        return;
    }
    // The stage and the config are checked before the energy is touched, so a battle that cannot
    // be set up costs nothing.
    GameManager* game = GameManager::Ins();
    BattleStage* stage = game ? game->battleStage() : nullptr;
    if (!stage || !game->Config()) {
        Shared<UIServices>().ShowNotification(Term("ui/comming_soon"));
        return;
    }
    if (!GameUtils::CanSpentCurrency(campaign->SpentEnergy, true, false))
        return;
    GameUtils::SpentData(campaign->SpentEnergy, Format("play_mode_{0}", "Story"));
    // The battle counts chapters and levels from 1, hence the two increments; level index 4 of
    // chapter index 0 is battle 1, 5. The stage is given its battle before the load is requested.
    stage->SetBattleInfo(
        BattleInfo(game->Config()->Levels(), campaign->ChapterSelect() + 1, levelSelect + 1, difficulty));
    // The campaign pointer is used once more after this call, so the model has to stay alive
    // through it.
    game->LoadBattleFromHome();
    // One more start of this chapter and difficulty, which names the battle in analytics; it saves.
    if (ProgressData* data = Progress::data())
        data->analytic.GetBattleMode(ModeID::Story, difficulty, campaign->ChapterSelect()).StartMode();
    Shared<UIServices>().PlaySound(&UISoundConfig::start);
}

REGISTER_COMPONENT(CampaignWindow);

} // namespace ostrabay
