/*
 * Fills the chapter, level and difficulty lists and starts the chosen battle through `Cheats`. The
 * lists count from 0 and the battle counts from 1, so one is added to chapter and level on the way
 * out. The levels depend on the chapter and are refilled when it changes.
 */
#include "devtools/UITestQuickCampaign.h"

#include "data/config/GameConfig.h"
#include "data/levels/LevelsConfig.h"
#include "devtools/Cheats.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "state/progress/ModeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "ui/UIServices.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>

namespace ostrabay {

void UITestQuickCampaign::OnCreate() {
    const GameConfig* config = Progress::config();
    std::vector<std::string> chapters;
    for (int thChapter = 1; config && thChapter <= config->Levels().ChapterCount(); ++thChapter)
        chapters.push_back(Format("Chapter {0}", thChapter));
    _chapterDD->SetOptions(chapters);
    _chapterDD->SetValueWithoutNotify(0);
    // Setting the value gave no notice and the listener comes later, so the first levels are
    // filled by hand.
    OnChapterChanged(0);
    std::vector<std::string> difficulties;
    for (const LevelDifficulty difficulty : EnumValues<LevelDifficulty>())
        difficulties.emplace_back(EnumName(difficulty));
    _difficulityDD->SetOptions(difficulties);
    _chapterDD->onValueChanged.Clear();
    _chapterDD->onValueChanged.Add(this, [this](int index) { OnChapterChanged(index); });
    const auto click = [this](UIBaseButton& button, void (UITestQuickCampaign::*action)()) {
        button.OnClick.Add(this, [this, action] {
            Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
            (this->*action)();
        });
    };
    click(*_playBtn, &UITestQuickCampaign::TestPlayBtnPressed);
    click(*_roguelikeBtn, &UITestQuickCampaign::TestRoguelikeBtnPressed);
}

// Written at each showing, as floor and streak move on between battles.
void UITestQuickCampaign::OnEnable() {
    if (ProgressData* data = Progress::data())
        _roguelikeTxt->SetText(Format("Rougue F{0} W{1}", data->Roguelike().ThFloor(), data->Roguelike().WinStreak()));
}

void UITestQuickCampaign::OnChapterChanged(int iChapter) {
    const GameConfig* config = Progress::config();
    const int count = config ? config->Levels().GetLevelsCount(iChapter + 1) : 0;
    std::vector<std::string> levels;
    for (int thLevel = 1; thLevel <= count; ++thLevel)
        levels.push_back(Format("Level {0}", thLevel));
    // Read before the new options go in, as they may change the value.
    const int chosen = _levelDD->value();
    _levelDD->SetOptions(levels);
    // Index 11 stays in a chapter of 15 levels and becomes 9 in one of 10. Without levels it is
    // -1, no choice.
    _levelDD->SetValueWithoutNotify(std::min(chosen, count - 1));
}

void UITestQuickCampaign::TestPlayBtnPressed() {
    // The cast needs the difficulties to be numbered from 0 in list order; no choice (-1) becomes
    // the first.
    Cheats::QuickBattle(_chapterDD->value() + 1, _levelDD->value() + 1,
                        static_cast<LevelDifficulty>(std::max(0, _difficulityDD->value())));
}

void UITestQuickCampaign::TestRoguelikeBtnPressed() {
    Cheats::QuickRoguelike();
}

REGISTER_COMPONENT(UITestQuickCampaign);

} // namespace ostrabay
