// Short runners that introduce features as they open: four point at a newly unlocked entry of the home screen, two
// let the first elite and the first boss speak at the start of the first battle that holds them.
#pragma once

#include "tutorial/TutorialHomeRunners.h"

namespace ostrabay {

// Opens the feature's tab, brings its entry into view and points at it.
class TutorialFeatureRunner : public TutorialHomeRunner {
public:
    // The entry with that id on that home tab's page, or null while the page does not hold it.
    static Node* Entry(int tabIndex, std::string_view id);

protected:
    Routine IERun() override;
    virtual int TabIndex() const = 0;
    virtual const char* TargetId() const = 0;
    virtual bool Scrolls() const { return true; }
};

// Each feature's tab and the id of its entry there.
template <class Self, int Tab, const char* Id, bool Scroll = true>
class TutorialFeatureOf : public TutorialFeatureRunner {
public:
    static Node* Target() { return Entry(Tab, Id); }
    const char* RunnerID() const override { return Self::RUNNER_ID; }

protected:
    int TabIndex() const override { return Tab; }
    const char* TargetId() const override { return Id; }
    bool Scrolls() const override { return Scroll; }
};

inline constexpr char DungeonEntryId[] = "dungeonCoinCard";
inline constexpr char TowerEntryId[] = "towerCard";
inline constexpr char RoguelikeEntryId[] = "roguelikeCard";
inline constexpr char SkillTreeEntryId[] = "skillTree0";

class TutorialDungeon : public TutorialFeatureOf<TutorialDungeon, TutorialHomeRunner::Modes, DungeonEntryId> {
public:
    static constexpr char RUNNER_ID[] = "dungeon";
};

class TutorialTower : public TutorialFeatureOf<TutorialTower, TutorialHomeRunner::Modes, TowerEntryId> {
public:
    static constexpr char RUNNER_ID[] = "tower";
};

class TutorialRoguelike : public TutorialFeatureOf<TutorialRoguelike, TutorialHomeRunner::Modes, RoguelikeEntryId> {
public:
    static constexpr char RUNNER_ID[] = "roguelike";
};

class TutorialSkillTree
    : public TutorialFeatureOf<TutorialSkillTree, TutorialHomeRunner::SkillTree, SkillTreeEntryId, false> {
public:
    static constexpr char RUNNER_ID[] = "skill_tree";
};

class TutorialFirstElite : public TutorialRunner {
public:
    static constexpr char RUNNER_ID[] = "first_elite";
    const char* RunnerID() const override { return RUNNER_ID; }

protected:
    Routine IERun() override;
};

class TutorialFirstBoss : public TutorialRunner {
public:
    static constexpr char RUNNER_ID[] = "first_boss";
    const char* RunnerID() const override { return RUNNER_ID; }

protected:
    Routine IERun() override;
};

} // namespace ostrabay
