/*
 * Moves a storm forward as a row of circles tested one after another, while a tween carries the
 * visible effect along the same line. IEStorm serves both sizes: the big storm's routine is kept
 * so that it can be restarted, a mini storm's runs on by itself. The active and passive skills
 * look each other up at setup. The storm asks the passive for its critical chance, and the
 * passive's kill event asks the storm whether it struck the victim in this frame, then may start a
 * mini storm while the big one is still dealing its hits.
 */
#include "troops/skills/mage/MageA.h"

#include "battle/effects/EffectHelper.h"
#include "battle/effects/EffectUnit.h"
#include "data/Constant.h"
#include "data/battle/EffectsConfig.h"
#include "data/ids/SkillKey.h"
#include "data/troops/SkillKeysRead.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "troops/damage/AttackHelper.h"
#include "troops/troop/Troop.h"
#include "troops/troop/TroopTeam.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillMageA);
REGISTER_COMPONENT(PassiveSkillMageA);

namespace {

constexpr float StormLift = 1;            // Metres above the mage's feet where a storm starts.
constexpr float StormNodeInterval = 0.1f; // Seconds between two nodes: 2 m at 20 m/s.

[[maybe_unused]] const bool registeredKeys = SkillKeysRead::Register({
    {CommanderID::MageA, {}, SkillType::Active, 0, SkillKey::number_cell},
    {CommanderID::MageA, {}, SkillType::Active, 0, SkillKey::attack_scale},
    {CommanderID::MageA, {}, SkillType::Active, 0, SkillKey::health_bonus},
    {CommanderID::MageA, {}, SkillType::Passive, 1, SkillKey::crit_rate_bonus},
    {CommanderID::MageA, {}, SkillType::Passive, 2, SkillKey::spawn_rate},
});

// A plain search by troop, used to keep a storm from striking or healing again a troop it has
// already listed.
bool Listed(const std::vector<Ref<Troop>>& troops, Troop& troop) {
    return std::ranges::find(troops, Ref<Troop>(&troop)) != troops.end();
}

} // namespace

// Clears what an earlier life of the mage may have left: effects, hit lists and recorded frames.
// With no matching passive the pointer is null and the storms have no critical chance.
void ActiveSkillMageA::OnSetup() {
    _passiveSkillMageA = dynamic_cast<PassiveSkillMageA*>(troop().PassiveSkill());
    StopStormEffects();
    _attackedTroops.clear();
    _bigStormLastAttackFrame.clear();
    _buffedHealthTroops.clear();
    Preload(SkillVFXs().MageATravel());
    Preload(SkillVFXs().MageAEnemyHit());
    Preload(SkillVFXs().MageAAllyHit());
}

// The storms' routines end with the mage's object: their effects must not stay behind on the field.
void ActiveSkillMageA::OnDisable() {
    TroopActiveSkill::OnDisable();
    StopStormEffects();
}

void ActiveSkillMageA::StopStormEffects() {
    StopStormTravel(_bigStorm);
    for (const std::shared_ptr<StormTravel>& storm : _miniStorms)
        StopStormTravel(*storm);
    _miniStorms.clear();
}

void ActiveSkillMageA::OnAnimMid() {
    DoBigStorm(static_cast<int>(GetStat(SkillKey::number_cell)), GetStat(SkillKey::attack_scale),
               GetStat(SkillKey::health_bonus));
}

void ActiveSkillMageA::DoBigStorm(int numberCell, float attackScale, float healthBonus) {
    // A routine stopped halfway does not reach the clean-up at its end, so the old effect is ended
    // here before the new storm takes over _bigStorm.
    _ieStorm.Stop();
    StopStormTravel(_bigStorm);
    _ieStorm = IEStorm(true, numberCell, attackScale, healthBonus);
}

void ActiveSkillMageA::DoMiniStorm() {
    // The returned routine is not kept, so a new big storm does not stop a mini storm, and several
    // can run together.
    IEStorm(false, MiniStormCells, MiniStormAttackScale, MiniStormHealthBonus);
}

bool ActiveSkillMageA::MayThisEnemyKilledWithBigStorm(const Troop& troop) const {
    // The kill event has to come in the same frame as the hit: a troop struck in frame 900 counts
    // if it dies in frame 900, but not if something else kills it in frame 901.
    const auto found = std::ranges::find(_bigStormLastAttackFrame, troop.SelfKey(), &std::pair<Key, int>::first);
    return found != _bigStormLastAttackFrame.end() && found->second == Time::frameCount();
}

void ActiveSkillMageA::StopStormTravel(StormTravel& travel) {
    // The tween goes first, since it moves the effect's node and must not drag it about after the
    // pool has it back. Clearing the reference makes a second call harmless.
    travel.tween.Kill();
    if (EffectUnit* unit = travel.effect.get())
        unit->StopLoopEffect();
    travel.effect = nullptr;
}

Routine ActiveSkillMageA::IEStorm(bool bigOrMiniStorm, int numberCell, float attackScale, float healthBonusRate) {
    Troop& self = troop();
    // The storms share these two lists, so the start of a mini storm empties them for the big one
    // as well. The recorded frames are cleared by a big storm alone, because a mini storm can
    // start while they are still needed.
    _attackedTroops.clear();
    _buffedHealthTroops.clear();
    if (bigOrMiniStorm)
        _bigStormLastAttackFrame.clear();
    // Place and direction are taken once, so the storm keeps its line when the mage moves or
    // turns.
    const Vec3 origin = self.Position() + Math::Up * StormLift;
    const Vec3 direction = self.Forward();
    const float radius = static_cast<float>(numberCell) * Constant::cellHalfSizeXZ;
    // 20 / 2 gives 10 nodes, with centres 0 to 18 m ahead. Rounding guards against a quotient just
    // under a whole number losing a node.
    const int nodes = static_cast<int>(std::nearbyint(TravelLength / NodeSpacing));

    // The big storm's travel lives in the skill, a mini storm's with its routine; either is stopped exactly once,
    // by the routine's end or by whoever ends the routine first.
    std::shared_ptr<StormTravel> mini = bigOrMiniStorm ? nullptr : std::make_shared<StormTravel>();
    // The routine's own shared pointer keeps a mini storm's travel alive, so this reference holds
    // even after StopStormEffects has emptied the list.
    StormTravel& travel = mini ? *mini : _bigStorm;
    // The effect is for show: if none can be played, the nodes below still strike and heal.
    if (EffectUnit* unit = EffectHelper::PlayVFX(SkillVFXs().MageATravel(), origin, direction)) {
        travel.effect = unit;
        travel.tween = Tween::Move(unit->node(), origin + direction * TravelLength, TravelLength / ATTACK_TRAVEL_SPEED)
                           .SetEase(Ease::Linear);
    }
    if (mini)
        _miniStorms.push_back(mini);

    for (int i = 0; i < nodes; ++i) {
        // The first node acts without a wait and the others 0.1 s apart: node 3 strikes 0.3 s
        // after the start, 6 m ahead, where the tween at 20 m/s has also brought the effect.
        if (i > 0)
            co_await Delay(StormNodeInterval);
        const Vec3 centre = origin + direction * (static_cast<float>(i) * NodeSpacing);
        // Hits re-enter (kills may start a mini storm that clears the lists): walk copies.
        if (const TroopSide* opponent = self.Side().Opponent()) {
            const std::vector<Troop*> enemies = opponent->Troops();
            for (Troop* enemy : enemies) {
                if (!enemy || !enemy->IsAlive() || !enemy->IsDamageable() ||
                    glm::distance(enemy->Position(), centre) >= radius || Listed(_attackedTroops, *enemy))
                    continue;
                // Asked for each enemy, so a hit uses the chance that holds at that moment.
                const float critRate = _passiveSkillMageA ? _passiveSkillMageA->GetAttackCriticalRate() : 0;
                const bool critical = Random::Value() < critRate;
                _attackedTroops.emplace_back(enemy);
                // Recorded before the hit, so that the kill it may cause is known to come from the big storm.
                if (bigOrMiniStorm) {
                    const auto hit =
                        std::ranges::find(_bigStormLastAttackFrame, enemy->SelfKey(), &std::pair<Key, int>::first);
                    // One entry per life: a further hit moves its frame forward instead of adding
                    // a second entry, as the lookup stops at the first match.
                    if (hit != _bigStormLastAttackFrame.end())
                        hit->second = Time::frameCount();
                    else
                        _bigStormLastAttackFrame.emplace_back(enemy->SelfKey(), Time::frameCount());
                }
                enemy->TakeDamageFrom(AttackHelper::CreateSkillAttack(
                    self, self.StatV2().Used(StatID::Attack) * attackScale, std::nullopt, critical));
                PlayVFXAtTroop(SkillVFXs().MageAEnemyHit(), *enemy);
            }
        }
        const std::vector<Troop*> allies = self.Side().Troops();
        for (Troop* ally : allies) {
            if (!ally || !ally->IsAlive() || glm::distance(ally->Position(), centre) >= radius ||
                Listed(_buffedHealthTroops, *ally))
                continue;
            _buffedHealthTroops.emplace_back(ally);
            // The heal is a share of the ally's total health, not of what is missing: a mini
            // storm's 0.02 gives 10 to a troop with 500.
            ally->BonusHealth(ally->health().TotalHealth() * healthBonusRate);
            PlayVFXAtTroop(SkillVFXs().MageAAllyHit(), *ally);
        }
    }
    // Does nothing if the effect was already stopped from outside, and the erase below then finds
    // no entry to remove.
    StopStormTravel(travel);
    if (mini)
        std::erase(_miniStorms, mini);
}

float PassiveSkillMageA::GetAttackCriticalRate() const {
    return CanCastSkill(1) ? GetStat(1, SkillKey::crit_rate_bonus) : 0;
}

void PassiveSkillMageA::OnSetup() {
    _activeSkillMageA = dynamic_cast<ActiveSkillMageA*>(troop().ActiveSkill());
}

void PassiveSkillMageA::OnKillEnemyEvent(Troop* victim) {
    // The roll comes last, so chance is drawn just for kills that qualify. A mini storm records no
    // frames, so its hits alone do not lead to another one.
    if (victim && _activeSkillMageA && CanCastSkill(2) && _activeSkillMageA->MayThisEnemyKilledWithBigStorm(*victim) &&
        Random::Value() < GetStat(2, SkillKey::spawn_rate))
        _activeSkillMageA->DoMiniStorm();
}

} // namespace ostrabay
