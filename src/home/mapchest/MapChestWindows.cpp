/*
 * Shows what the star chests of a chapter have earned and lets the player claim them or go back to
 * a won level. The list window turns its tab index into a difficulty and hands that down with a
 * chapter id to the chapter rows, which pass both on to their chests. A row's detail button opens
 * the second window with the same pair, and a cell list there fills one row per level. The
 * components keep ids and look the chapter up again when they draw or claim, so SetData has to
 * come before a click means anything.
 */
#include "home/mapchest/MapChestWindows.h"

#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterRequipment.h"
#include "data/config/GameConfig.h"
#include "data/ids/GotoWindowType.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/campaign/CampaignController.h"
#include "home/mapchest/MapChestController.h"
#include "home/noti/NotiWindow.h"
#include "home/unlock/GotoWindowTypeExt.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>

namespace ostrabay {
namespace {

// Fetched at each use: a reload replaces the campaign model.
CampaignChapterController* Chapter(int chapterId) {
    CampaignController* campaign = Shortcut::Campaign();
    return campaign ? campaign->GetChapter(chapterId) : nullptr;
}

template <class T>
const T* At(const std::vector<T>& list, int index) {
    // Out of range gives null, and the callers then leave the image as it was. The pointer looks
    // into the vector itself, so use it at once and do not keep it past a change to the list.
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

} // namespace

void UIMapChest::OnCreate() {
    buttonClick->onClick.Add(this, &UIMapChest::OnClickButton);
}

void UIMapChest::SetData(int chapterId, LevelDifficulty difficulty, int index) {
    _chapterId = chapterId;
    _difficulty = difficulty;
    _index = index;
    // Refresh reads the three ids just stored, so it has to come last.
    Refresh();
}

void UIMapChest::Refresh() {
    CampaignChapterController* chapter = Chapter(_chapterId);
    if (!chapter)
        return;
    const MapChestController& chest = chapter->MapChest();
    // The thresholds are multiples of the chapter's level count: with 20 levels, chests 0, 1 and 2
    // ask for 20, 40 and 60 stars.
    const int threshold = chapter->MaxLevel() * (_index + 1);
    _canClaim = chest.CountStar(_difficulty) >= threshold;
    const bool claimed = chest.IsClaimed(_difficulty, _index);
    // Below the threshold and unclaimed shows the closed image, reached and unclaimed shows
    // goCanClam, reached and claimed shows the opened image.
    imageClose->node().SetActive(!_canClaim && !claimed);
    imageOpened->node().SetActive(_canClaim && claimed);
    goCanClam->SetActive(_canClaim && !claimed);
    const int difficulty = static_cast<int>(_difficulty);
    // A difficulty without a sprite in the list leaves both images with their present picture.
    if (const Sprite* closed = At(spriteClose, difficulty)) {
        imageClose->SetSprite(*closed);
        imageCanClaim->SetSprite(*closed);
    }
    if (const Sprite* opened = At(spriteOpened, difficulty))
        imageOpened->SetSprite(*opened);
    textStar->SetText(std::to_string(threshold));
}

void UIMapChest::OnClickButton() {
    CampaignChapterController* chapter = Chapter(_chapterId);
    if (!chapter)
        return;
    MapChestController& chest = chapter->MapChest();
    // _canClaim dates from the last Refresh, while the claim itself is asked of the model now, so
    // a second tap on a claimed chest falls through to the tooltip.
    if (_canClaim && !chest.IsClaimed(_difficulty, _index)) {
        chest.ClaimChestMap(_difficulty, _index);
        // Redraws at once, so that the chest goes from claimable to opened without waiting for the
        // window.
        Refresh();
        return;
    }
    // A chest that is claimed or still out of reach shows its rewards instead. Without a reward
    // list for the difficulty, or an entry at this index, the tap does nothing.
    const MapChestDifficultyConfig* rewards = chest.Config().difficultys.Find(_difficulty);
    if (NotiWindow* noti = Shortcut::Noti(); noti && rewards && _index < static_cast<int>(rewards->rewards.size()))
        noti->ShowToolTipReward(node().position(), rewards->rewards[_index], {});
}

void UIMapChestChapter::OnCreate() {
    buttonDetail->onClick.Add(this, &UIMapChestChapter::OnClickButtonDetail);
}

void UIMapChestChapter::SetData(int chapterId, LevelDifficulty difficulty) {
    _chapterId = chapterId;
    _difficulty = difficulty;
    CampaignChapterController* chapter = Chapter(chapterId);
    // A row whose chapter does not exist hides itself, and a later call that finds one brings it
    // back.
    node().SetActive(chapter != nullptr);
    if (!chapter)
        return;
    textName->SetText(chapter->ChapterName());
    const MapChestController& chest = chapter->MapChest();
    const int stars = chest.CountStar(difficulty);
    const int max = chest.MaxStar();
    textStar->SetText(Format("<color=#FADD39>{0}</color>/{1}", stars, max));
    if (const Sprite* backdrop = At(chapterBackgrounds, chapterId))
        background->SetSprite(*backdrop);
    // The bar starts at a third of the stars, not at zero. With a maximum of 60, first is 20: 20
    // stars or fewer give 0, 40 give (40 - 20) / (60 - 20) = 0.5, and 60 give 1. A maximum of 0
    // takes the other branch and avoids dividing by zero.
    const int first = max / 3;
    const float fill =
        max > first ? std::max(static_cast<float>(stars - first) / static_cast<float>(max - first), 0.f) : 0.f;
    // The fill is the x scale alone, held to 1 at most; y and z are written back unchanged.
    const Vec3 scale = process->localScale();
    process->SetLocalScale({std::min(fill, 1.f), scale.y, scale.z});
    // The place in the list becomes the chest's index, and through it the chest's threshold, so
    // the order of cheats matters.
    for (int index = 0; index < static_cast<int>(cheats.size()); ++index)
        cheats[index]->SetData(chapterId, difficulty, index);
}

void UIMapChestChapter::OnClickButtonDetail() {
    // The pair travels as the window's parameter, and MapChestDetailWindow::OnShow unpacks it.
    if (UIManager* ui = Shortcut::UI())
        ui->Open<WindowID::MapChestDetail>(MapChestData{_chapterId, _difficulty});
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

void MapChestWindow::OnCreate() {
    Window::OnCreate();
    // The handler copies index, because it runs long after the loop variable is gone.
    for (int index = 0; index < static_cast<int>(buttonTabs.size()); ++index)
        buttonTabs[index]->OnClick.Add(this, [this, index] {
            _indexDifficulty = index;
            Refresh();
            Shared<UIServices>().PlaySound(&UISoundConfig::switchTab);
        });
}

void MapChestWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // The tab is not reset, so the window comes back on the difficulty last chosen, with stars and
    // claims read anew.
    Refresh();
}

void MapChestWindow::Refresh() {
    // The tab index is cast straight to the difficulty, so the tabs must stand in the order of the
    // LevelDifficulty values.
    const auto difficulty = static_cast<LevelDifficulty>(_indexDifficulty);
    if (imageBg && _indexDifficulty < static_cast<int>(spritesBg.size()))
        imageBg->SetSprite(spritesBg[_indexDifficulty]);
    // Rows are matched to chapters by position: row 0 draws chapter id 0.
    for (int chapter = 0; chapter < static_cast<int>(chapters.size()); ++chapter)
        chapters[chapter]->SetData(chapter, difficulty);
    for (int index = 0; index < static_cast<int>(buttonTabs.size()); ++index)
        buttonTabs[index]->SetActiveButton(index == _indexDifficulty);
}

void UIMapChestDetail::OnCreate() {
    buttonGo->onClick.Add(this, &UIMapChestDetail::OnClickButtonGo);
}

void UIMapChestDetail::SetData(int chapterId, LevelDifficulty difficulty, int level) {
    _chapterId = chapterId;
    _difficulty = difficulty;
    _level = level;
    CampaignChapterController* chapter = Chapter(chapterId);
    CampaignLevelController* shown = chapter ? chapter->GetLevel(difficulty, level) : nullptr;
    if (!shown)
        return;
    if (const GameConfig* config = Progress::config())
        icon->SetSprite(config->GetAtlas(AtlasType::AtlasCampaign).GetSprite(shown->LevelId()));
    // Levels count from 0 in the model and from 1 on screen, so level 0 reads as stage 1.
    textStage->SetText(Format("{0} {1}", TermHelper::Translate("ui/stage"), level + 1));
    IslandDificultyProgress& record = shown->UserData().GetOrCreateDificultyProgress(difficulty);
    // The order here decides which star stands for what: the win, then all houses surviving, then
    // the play time.
    const bool flags[] = {record.isWin, record.allHouseSurvive, record.battleAllowPlayTime};
    // Stops at the shorter of the two lists, so a row with fewer star nodes is no error.
    for (size_t star = 0; star < stars.size() && star < std::size(flags); ++star)
        stars[star]->SetActive(flags[star]);
    // The win alone decides between the two nodes, and exactly one of them is active; the other
    // stars do not count.
    buttonGo->node().SetActive(record.isWin);
    buttonNotClear->SetActive(!record.isWin);
}

void UIMapChestDetail::OnClickButtonGo() {
    // The braces take chapter, level and difficulty, which is not the order of SetData's
    // arguments.
    GotoWindowTypeExt::Goto(GotoWindowType::CampaignLevel, ChapterRequipment{_chapterId, _level, _difficulty});
}

void MapChestCellRow::SetData(int chapterId, LevelDifficulty difficulty) {
    _chapterId = chapterId;
    _difficulty = difficulty;
    CampaignChapterController* chapter = Chapter(chapterId);
    // Set before the cells are refreshed, since CountData reports this number. An unknown chapter
    // gives an empty list.
    _countData = chapter ? chapter->MaxLevel() : 0;
    RefreshCellList(-1, true);
}

// The cell's index is the level. A cell without a UIMapChestDetail is left alone.
void MapChestCellRow::SetDataItem(Node& cell, int index) {
    if (UIMapChestDetail* row = cell.GetComponent<UIMapChestDetail>())
        row->SetData(_chapterId, _difficulty, index);
}

void MapChestDetailWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // A show without a MapChestData leaves _data as it was; before the first one that is chapter 0
    // on Easy.
    if (const auto* data = ParamOf(showParam))
        _data = *data;
    Refresh();
}

void MapChestDetailWindow::Refresh() {
    // "Driftwood Shore - Easy": the chapter by its name.
    const CampaignChapterController* chapter = Chapter(_data.chapterId);
    // The parentheses matter: without them the dash and the difficulty would join only the
    // fallback title.
    textTitle->SetText((chapter ? chapter->ChapterName() : TermHelper::Translate("ui/chapter")) + " - " +
                       CampaignController::DifficultyName(_data.difficulty));
    scroller->SetData(_data.chapterId, _data.difficulty);
}

REGISTER_COMPONENT(UIMapChest);
REGISTER_COMPONENT(UIMapChestChapter);
REGISTER_COMPONENT(MapChestWindow);
REGISTER_COMPONENT(UIMapChestDetail);
REGISTER_COMPONENT(MapChestCellRow);
REGISTER_COMPONENT(MapChestDetailWindow);

} // namespace ostrabay
