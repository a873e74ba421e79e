/*
 * Ties a passive skill to its owner's events for one life and reads its tier values. Setup
 * detaches from the previous troop, runs the shared set-up, fills a defender's tier levels,
 * forwards each troop event to a virtual hook and calls OnSetup last, so that hook can already ask
 * for levels and stats.
 */
#include "troops/skills/TroopPassiveSkill.h"

#include "data/config/GameConfig.h"
#include "data/troops/TroopSkillCSV.h"
#include "data/troops/TroopsConfig.h"
#include "troops/troop/Troop.h"

namespace ostrabay {

void TroopPassiveSkill::Setup(Troop& troop, Key troopKey) {
    // Must run while _troop is still the previous owner, before the base Setup is given the new
    // one.
    if (_troop)
        Unsubscribe();
    TroopSkill::Setup(troop, troopKey, false);
    StopAllRoutines();
    if (_isDefender)
        _skillLevels =
            troop.Config().Troops().RarityConfig().GetPassiveSkillLevels(_commanderID, troop.CommanderLevel());
    // The troop's events drop every listener of the last life; these are this life's.
    TroopEvent& events = troop.Event();
    events.onHealthChanged.Add(
        this, [this](float total, float remain, float scale, float change, bool critical, bool revive) {
            OnHealthChangeEvent(total, remain, scale, change, critical, revive);
        });
    events.onGotAttacked.Add(this, [this](Troop* attacker, bool critical) { OnGotAttackedEvent(attacker, critical); });
    events.onAttackEnemy.Add(this, [this](Troop* target, float taken) { OnAttackEnemyEvent(target, taken); });
    events.onKillEmeny.Add(this, [this](Troop* victim) { OnKillEnemyEvent(victim); });
    events.onDodged.Add(this, [this] { OnDodged(); });
    events.onDie.Add(this, [this] { OnDie(); });
    OnSetup();
}

bool TroopPassiveSkill::CanCastSkill(int thSkill) const {
    // With levels {2, 0}, tier 1 is unlocked, tier 2 is locked, and tiers 0 and 3 are out of range
    // and so false.
    return thSkill >= 1 && thSkill - 1 < std::ssize(_skillLevels) && _skillLevels[thSkill - 1] > 0;
}

float TroopPassiveSkill::GetStat(int thSkill, const std::string& statKey) const {
    // A locked or out-of-range tier is looked up at level 0, without indexing past the list.
    const int level = CanCastSkill(thSkill) ? _skillLevels[thSkill - 1] : 0;
    TroopSkillCSV& table = SkillTable();
    return _isDefender ? table.GetPassiveStat(_commanderID, thSkill, level, statKey)
                       : table.GetPassiveStat(_attackerID, thSkill, level, statKey);
}

// Keep this list matched with the subscriptions in Setup: an event left out here would keep
// calling this skill for its former troop.
void TroopPassiveSkill::Unsubscribe() {
    TroopEvent& events = _troop->Event();
    events.onHealthChanged.RemoveAll(this);
    events.onGotAttacked.RemoveAll(this);
    events.onAttackEnemy.RemoveAll(this);
    events.onKillEmeny.RemoveAll(this);
    events.onDodged.RemoveAll(this);
    events.onDie.RemoveAll(this);
}

} // namespace ostrabay
