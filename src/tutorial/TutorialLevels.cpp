/*
 * Runs each of the first three battles with its lesson beside it. IERun first waits for the
 * level's own IEEnterBattle, then starts IESubRun and IESubRun2 side by side and watches for the
 * win or the lose window. Once one is open it stops both lessons, and only then shows its own
 * closing steps. Battle objects come from the shared BattleHudLink and can vanish during a wait,
 * so they are held as Ref or looked up again afterwards. A win must be recorded before IERun ends,
 * because the base class checks for it right after.
 */
#include "tutorial/TutorialLevels.h"

#include "battle/camera/CameraManager.h"
#include "battle/field/BattleInfo.h"
#include "battle/hud/BattleCommanderUI.h"
#include "battle/hud/BattleHudLink.h"
#include "battle/hud/BattleWindow.h"
#include "battle/input/InputWindow.h"
#include "battle/island/Island.h"
#include "battle/island/IslandTutorial.h"
#include "battle/sides/AttackSide.h"
#include "battle/sides/DefenseSide.h"
#include "battle/sides/DefenseTeam.h"
#include "data/config/GameConfig.h"
#include "data/ids/StatID.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "state/flow/BattleStage.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "troops/skills/SkillCaster.h"
#include "troops/stats/TroopStat.h"
#include "troops/troop/Defender.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialWindow.h"
#include "ui/manager/UIManager.h"

#include <cmath>
#include <limits>
#include <memory>

namespace ostrabay {
namespace {

// Compared for exact equality with a rounded height, so it must stay a whole number. A height of
// 4.6 gives 5 and matches; 4.5 gives 4 and 5.5 gives 6, and neither does.
constexpr float HighGround = 5;
constexpr float WinBlockSeconds = 2;
constexpr float LoseBlockSeconds = 1;

// A window that was never created counts as not open, so a wait on this simply goes on.
bool IsOpen(WindowID windowID) {
    const UIManager* ui = Shortcut::UI();
    const Window* window = ui ? ui->GetWindow(windowID) : nullptr;
    return window && window->IsOpen();
}

// Null stands for a missing window as well as for a missing id, so callers have one case to
// handle.
Node* InWindow(WindowID windowID, std::string_view id) {
    const UIManager* ui = Shortcut::UI();
    const Window* window = ui ? ui->GetWindow(windowID) : nullptr;
    return window ? window->node().FindDescendant(id) : nullptr;
}

// The battle in hand was loaded for this level: a battle started from home first names it.
void ChooseLevel(int thLevel) {
    GameManager* game = GameManager::Ins();
    BattleStage* stage = game ? game->battleStage() : nullptr;
    // Must come before LoadBattleFromHome. Without a stage or a config the stage is left as it
    // was.
    if (stage && game->Config())
        stage->SetBattleInfo(BattleInfo(game->Config()->Levels(), 1, thLevel, LevelDifficulty::Easy));
}

} // namespace

// Teams are tried in the side's own order, so of two ready teams the earlier one is returned. It
// changes nothing, which lets the lessons use it as a wait condition.
DefenseTeam* TutorialLevelRunner::TeamReadyToCast() {
    const DefenseSide* side = Shared<BattleHudLink>().defenseSide.get();
    if (!side)
        return nullptr;
    for (DefenseTeam* team : side->DefenseTeams()) {
        const Defender* commander = team ? team->Commander() : nullptr;
        const SkillCaster* caster = commander ? commander->skillCaster() : nullptr;
        if (commander && commander->IsAlive() && caster && caster->RagePoint() >= caster->MaxRage())
            return team;
    }
    return nullptr;
}

// The pointers are plain ones: a caller that keeps them over a wait must wrap them in Ref, as
// level 2 does. Without an island the list is empty.
std::vector<GatherArea*> TutorialLevelRunner::HighGatherAreas() {
    std::vector<GatherArea*> high;
    if (const Island* island = Shared<BattleHudLink>().island.get())
        for (GatherArea* area : island->GatherAreas())
            if (std::nearbyint(area->position().y) == HighGround)
                high.push_back(area);
    return high;
}

// Levels 2 and 3 keep this empty script, so IERun can start and stop the pair without asking which
// level it has.
Routine TutorialLevelRunner::IESubRun2() {
    co_return;
}

// A battle being loaded is the one the player started from the campaign window; at home this level loads itself;
// anywhere else (a lost battle) it is played again.
Routine TutorialLevelRunner::IEEnterBattleFromHomeOrReload() {
    GameManager* game = GameManager::Ins();
    if (!game)
        co_return;
    // Asked first, so that a battle already on its way is waited for and not loaded a second time.
    if (game->IsLoading()) {
        // The manager is read anew on each check, because the one found above may not outlive the
        // wait.
        co_await WaitUntil([] { return GameManager::Ins() && GameManager::Ins()->IsBattling(); });
        co_return;
    }
    if (game->IsInHome()) {
        ChooseLevel(thLevel());
        game->LoadBattleFromHome();
    } else {
        game->ReloadCurrentBattle();
    }
    co_await WaitUntil([] { return GameManager::Ins() && GameManager::Ins()->IsBattling(); });
}

// Four stages: wait for a ready team, find its card, wait until the skill button shows, then lift
// that button for the tap. A missing card abandons the runner.
Routine TutorialLevelRunner::IECastWhenReady(std::string messageKey) {
    DefenseTeam* team = nullptr;
    // The condition also stores what it finds, so the team that ended the wait is the very one
    // used below.
    co_await WaitUntil([&team] { return (team = TeamReadyToCast()) != nullptr; });
    const Ref<DefenseTeam> ready(team);
    const BattleWindow* hud = Shortcut::BattleWindow();
    BattleCommanderUI* card = hud && ready ? hud->TutGetCommanderUI(*ready) : nullptr;
    if (!card) {
        Abandon("the ready team's card is not on the battle screen");
        co_return;
    }
    const Ref<Button> skill(&card->SkillButton());
    // A button that has gone ends the wait too. The focus step then gets a null target and
    // abandons the runner, where a wait for visibility alone would never finish.
    co_await WaitUntil([skill] { return !skill || skill->node().activeInHierarchy(); });
    co_await IEShowFocusOnUI(Ref<Node>(skill ? &skill->node() : nullptr), skill, TutorialCharID::Mimir,
                             std::move(messageKey));
}

Routine TutorialLevelRunner::IERun() {
    co_await IEEnterBattle();
    // Neither lesson is awaited, so both run while this routine watches for the end of the battle.
    // If one of them calls Abandon, this routine is stopped along with it.
    Routine guide = IESubRun();
    Routine alarm = IESubRun2();
    OpenWindow();
    if (BattleWindow* hud = Shortcut::BattleWindow())
        hud->TutLv123HideNotRelatedElements();
    co_await WaitUntil([] { return IsOpen(WindowID::Win) || IsOpen(WindowID::Lose); });
    // Stopping a lesson in the middle of a step ends its overlay, which frees the tutorial window
    // for the closing steps below.
    guide.Stop();
    alarm.Stop();

    if (IsOpen(WindowID::Win)) {
        // Level 3 is recorded as soon as it is won, with no pointing at the return button.
        if (thLevel() == 3) {
            OnProgressCompleted();
            co_return;
        }
        // A missing button ends this wait as well, and the focus step below then abandons the
        // runner.
        co_await WaitUntil([] {
            const Node* button = InWindow(WindowID::Win, "buttonReturn");
            return !button || button->activeInHierarchy();
        });
        co_await IEBlockScreenFor(WinBlockSeconds);
        // Looked up again, since the screen block has let two seconds pass.
        Node* button = InWindow(WindowID::Win, "buttonReturn");
        co_await IEShowFocusOnUI(Ref<Node>(button), Ref<Button>(button ? button->GetComponent<Button>() : nullptr),
                                 TutorialCharID::Mimir, thLevel() == 1 ? "tutorial/tut-lv1-4" : "");
        // For levels 1 and 2 the win is recorded only after the return button has been tapped.
        OnProgressCompleted();
        co_return;
    }

    co_await IEBlockScreenFor(LoseBlockSeconds);
    co_await IEShowAssistant(TutorialCharID::Mimir, {thLevel() == 1 ? "tutorial/tut-lv1-5" : "tutorial/tut-lose"});
    // Nothing is recorded on this path, so the controller has to be told of the loss here.
    if (Tutorial* controller = tutorial())
        controller->OnTutorialLevelLose(*this);
}

// From home the cinematic plays before the level is chosen and loaded; a replay goes straight to
// the reload.
Routine TutorialLevel1::IEEnterBattle() {
    GameManager* game = GameManager::Ins();
    if (!game)
        co_return;
    if (game->IsInHome()) {
        OpenWindow();
        co_await IEPlayCinematic();
        ChooseLevel(thLevel());
        // Read again because the cinematic was a long wait.
        if (GameManager* live = GameManager::Ins())
            live->LoadBattleFromHome();
    } else {
        game->ReloadCurrentBattle();
    }
    co_await WaitUntil([] { return GameManager::Ins() && GameManager::Ins()->IsBattling(); });
}

// The camera, moving a team onto the pointed tile, and the skill.
Routine TutorialLevel1::IESubRun() {
    const BattleHudLink& link = Shared<BattleHudLink>();
    // Copied out of the link, so the script keeps to the objects of this battle. Each is tested
    // again before use, since many waits lie between.
    const Ref<AttackSide> attack = link.attackSide;
    const Ref<CameraManager> camera = link.camera;
    const Ref<Island> island = link.island;
    // Boats are held back until both touch guides are done, so the player can practise the camera
    // first.
    if (attack)
        attack->OnboardPauseSpawnBoat(true);
    if (camera)
        camera->TutorialSetCameraRotateTo(StartYaw);
    co_await DelayRealtime(1);
    co_await IEShowAssistant(TutorialCharID::Mimir, {"tutorial/tut-lv1-0"});
    co_await DelayRealtime(1);
    co_await IEShowTouchGuide("tutorial/tut-1-0", true);
    co_await DelayRealtime(1);
    co_await IEShowTouchGuide("tutorial/tut-1-1", false);
    if (attack)
        attack->OnboardPauseSpawnBoat(false);
    co_await DelayRealtime(1);
    co_await IEShowBigWarning("tutorial/tut-1-2");
    co_await DelayRealtime(1);
    if (island)
        island->TutorialPlayProtectGuideVFX();
    co_await IEShowAssistantMini(TutorialCharID::Mimir, "tutorial/tut-lv1-1");
    co_await DelayRealtime(0.5);

    const DefenseSide* side = link.defenseSide.get();
    const std::vector<DefenseTeam*> teams = side ? side->DefenseTeams() : std::vector<DefenseTeam*>{};
    // With no team on the field this is null, no card is found and the runner is abandoned.
    const Ref<DefenseTeam> team0(teams.empty() ? nullptr : teams.front());
    const BattleWindow* hud = Shortcut::BattleWindow();
    BattleCommanderUI* card = hud && team0 ? hud->TutGetCommanderUI(*team0) : nullptr;
    if (!card) {
        Abandon("the first team's card is not on the battle screen");
        co_return;
    }
    // The tap clicks the card before the tile is pointed at, so the later tap on the ground
    // follows the choice of a team.
    co_await IEShowFocusOnUI(Ref<Node>(&card->node()), Ref<Button>(&card->OwnButton()), TutorialCharID::Mimir, "");
    co_await DelayRealtime(0.5);

    // The player may have turned the camera during the touch guides. A yaw exactly on either bound
    // is accepted; outside them the camera is turned back before the tile is shown.
    if (const CameraManager* cameras = camera.get();
        cameras && (cameras->HorizontalAlpha() < MinYaw || cameras->HorizontalAlpha() > MaxYaw)) {
        if (UIManager* ui = Shortcut::UI())
            if (auto* input = dynamic_cast<InputWindow*>(ui->inputWindow())) {
                // The callback holds a copy of this completion, and the script waits until the
                // turn reports its end. Without an input window the turn is skipped and the lesson
                // goes on.
                const Completion<> turned;
                input->TutorialSimulateRotateTo(MinYaw, MaxYaw, Callback<>::Unowned([turned] { turned.Complete(); }));
                co_await turned.task();
            }
    }

    const IslandTutorial* lesson = island ? island->node().GetComponent<IslandTutorial>() : nullptr;
    GatherArea* area = lesson ? lesson->Level1Team0Step5Area() : nullptr;
    // The overlay points at the area's first child, while the simulated tap lands on the area's
    // centre.
    Node* marker = area && area->node().childCount() > 0 ? &area->node().child(0) : nullptr;
    if (!marker) {
        Abandon("the island has no lesson area");
        co_return;
    }
    co_await IEShowFocusOnWorldObject(Ref<Node>(marker), area->center());

    // Only the first team's commander is slowed, and only after the move has been taught. The wait
    // below still takes whichever team is ready first.
    if (DefenseTeam* team = team0.get())
        if (Defender* commander = team->Commander())
            commander->StatV2().ApplyRuntimeBuffPercent(StatID::RagePoint, RageSlowdown,
                                                        std::numeric_limits<float>::max());
    co_await IECastWhenReady("tutorial/tut-lv1-3");
}

// The first blow to the main house is met with a word.
Routine TutorialLevel1::IESubRun2() {
    // While there is no island or no main house the condition is false, so the wait outlasts a
    // battle that is still being set up.
    co_await WaitUntil([] {
        const Island* island = Shared<BattleHudLink>().island.get();
        const House* house = island ? island->MainHouse() : nullptr;
        return house && !house->IsFullHealth();
    });
    co_await IEShowAssistantMini(TutorialCharID::Mimir, "tutorial/tut-lv1-2");
}

// The high ground blinks for the archers.
Routine TutorialLevel2::IESubRun() {
    co_await DelayRealtime(1);
    // Shared with the callback, which can then still write to it after this script has ended.
    const auto bubbleDone = std::make_shared<bool>(false);
    if (TutorialWindow* overlay = window()) {
        OpenWindow();
        // Called directly and not through IEShowAssistantMini, which would wait for the bubble to
        // end before the blinking could start.
        overlay->ShowAssistantMini([bubbleDone] { *bubbleDone = true; }, TutorialCharID::Mimir, "tutorial/tut-lv2-0");
    } else {
        *bubbleDone = true;
    }
    const std::vector<GatherArea*> areas = HighGatherAreas();
    std::vector<Ref<GatherArea>> high(areas.begin(), areas.end());
    // Three blinks of 0.5 s on and 0.25 s off take 2.25 s. The list is rebuilt for each one,
    // leaving out areas that have gone.
    for (int blink = 0; blink < 3; ++blink) {
        std::vector<GatherArea*> shown;
        for (const Ref<GatherArea>& area : high)
            if (area)
                shown.push_back(area.get());
        if (Island* island = Shared<BattleHudLink>().island.get())
            island->RequestShowGatherArea(shown);
        co_await DelayRealtime(0.5);
        if (Island* island = Shared<BattleHudLink>().island.get())
            island->RequestShowGatherArea(false);
        co_await DelayRealtime(0.25);
    }
    // Bubble and blinking meet here, whichever takes longer. With no overlay the flag was set at
    // once, so this does not hang.
    co_await WaitUntil([bubbleDone] { return *bubbleDone; });
    co_await DelayRealtime(1);
    if (Island* island = Shared<BattleHudLink>().island.get())
        island->TutorialPlayProtectGuideVFX();
    co_await IEShowAssistantMini(TutorialCharID::Mimir, "tutorial/tut-lv2-1");
    co_await IECastWhenReady("");
}

// Automatic skills, for a player who has not switched them on.
Routine TutorialLevel3::IESubRun() {
    OpenWindow();
    co_await WaitUntil([] { return TeamReadyToCast() != nullptr; });
    // Read after the wait, so a player who switches automatic skills on in the meantime is spared
    // the lesson. Returning ends the lesson only; IERun still watches the battle.
    ProgressData* data = Progress::data();
    if (data && data->map().IsAutoSkillOn())
        co_return;
    BattleWindow* hud = Shortcut::BattleWindow();
    if (!hud) {
        Abandon("the battle screen is not there");
        co_return;
    }
    Button& autoSkill = hud->ButtonAutoSkill();
    co_await IEShowFocusOnUI(Ref<Node>(&autoSkill.node()), Ref<Button>(&autoSkill), TutorialCharID::Mimir,
                             "tutorial/tut-lv3-0");
}

// The shared base is abstract, so only the three playable levels are registered.
REGISTER_COMPONENT(TutorialLevel1);
REGISTER_COMPONENT(TutorialLevel2);
REGISTER_COMPONENT(TutorialLevel3);

} // namespace ostrabay
