// The first three campaign levels (chapter 1, levels 1 to 3, Easy), each played under a script that teaches one
// thing beside the battle: moving a team and casting a skill; the high ground and skills; automatic skills. A win
// completes the runner; a loss says so and starts a fresh runner of the same level, which replays the battle.
#pragma once

#include "battle/island/IslandTutorial.h"
#include "tutorial/TutorialRunner.h"

namespace ostrabay {

class DefenseTeam;

class TutorialLevelRunner : public TutorialRunner {
public:
    // The first team whose commander is alive with a full rage bar, or null.
    static DefenseTeam* TeamReadyToCast();
    // The island's gather areas whose height rounds to 5 m, halves to even.
    static std::vector<class GatherArea*> HighGatherAreas();

protected:
    Routine IERun() override;
    // Brings the player into the battle from wherever the game is.
    virtual Routine IEEnterBattle() = 0;
    // The lesson beside the battle; stopped once the battle has ended.
    virtual Routine IESubRun() = 0;
    virtual Routine IESubRun2();
    virtual int thLevel() const = 0;
    Routine IEEnterBattleFromHomeOrReload();
    Routine IECastWhenReady(std::string messageKey);
};

class TutorialLevel1 : public TutorialLevelRunner {
public:
    static constexpr char RUNNER_ID[] = "level_1";
    // Degrees of the camera's yaw within which the first lesson's area is in plain view.
    static constexpr float MinYaw = IslandTutorial::ViewYawMin;
    static constexpr float MaxYaw = IslandTutorial::ViewYawMax;
    static constexpr float StartYaw = 315;
    // The commander's rage fills this much slower, so that its bar fills while the lesson goes on.
    static constexpr float RageSlowdown = -0.6f;
    const char* RunnerID() const override { return RUNNER_ID; }

protected:
    int thLevel() const override { return 1; }
    Routine IEEnterBattle() override;
    Routine IESubRun() override;
    Routine IESubRun2() override;
};

class TutorialLevel2 : public TutorialLevelRunner {
public:
    static constexpr char RUNNER_ID[] = "level_2";
    const char* RunnerID() const override { return RUNNER_ID; }

protected:
    int thLevel() const override { return 2; }
    Routine IEEnterBattle() override { return IEEnterBattleFromHomeOrReload(); }
    Routine IESubRun() override;
};

class TutorialLevel3 : public TutorialLevelRunner {
public:
    static constexpr char RUNNER_ID[] = "level_3";
    const char* RunnerID() const override { return RUNNER_ID; }

protected:
    int thLevel() const override { return 3; }
    Routine IEEnterBattle() override { return IEEnterBattleFromHomeOrReload(); }
    Routine IESubRun() override;
};

} // namespace ostrabay
