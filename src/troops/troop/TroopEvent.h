// A troop's event hub: its health, deaths, hits, rage and casts, for its passives, the HUD and the health bars.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "troops/troop/Key.h"

namespace ostrabay {

class Troop;

class TroopEvent {
public:
    // total, remain, scale (remain / total), signed change, from a critical hit, from a revive.
    Signal<float, float, float, float, bool, bool> onHealthChanged;
    Signal<> onDie;
    Signal<Troop*, bool> onGotAttacked;             // attacker, critical
    Signal<Troop*, float> onAttackEnemy;            // target, damage it took
    Signal<Troop*> onKillEmeny;                     // victim
    Signal<float, float, float> onRagePointChanged; // total, remain, scale
    Signal<> onSkillCasted;
    Signal<> onDodged;

    // A new life: drops every listener of the last one.
    void Setup(Troop& troop, Key key);

    // Each does nothing for a key that is not the troop's.
    void OnHealthChanged(Key key, float total, float remain, float scale, float change, bool fromCritical,
                         bool fromRevive);
    void OnDie(Key key);
    void OnGotAttacked(Key key, Troop* attacker, bool isCritical);
    void OnAttackEnemy(Key key, Troop* target, float takenDamage);
    void OnKillEmeny(Key key, Troop* victim);
    void OnRagePointChanged(Key key, float total, float remain, float scale);
    void OnSkillCasted(Key key);
    void OnDodged(Key key);

private:
    Owner<Troop> _troop = nullptr;
    Key _key;
};

} // namespace ostrabay
