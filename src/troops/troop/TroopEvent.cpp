/*
 * Passes reports about one troop on to that troop's listeners, filtered by key. Setup stores the
 * troop's key and empties the signals, so listeners have to subscribe after it. Each report then
 * compares its key with the stored one and fires the matching signal, or does nothing.
 */
#include "troops/troop/TroopEvent.h"

namespace ostrabay {

void TroopEvent::Setup(Troop& troop, Key key) {
    _troop = &troop;
    _key = key;
    onHealthChanged.Clear();
    onDie.Clear();
    onGotAttacked.Clear();
    onAttackEnemy.Clear();
    onKillEmeny.Clear();
    onRagePointChanged.Clear();
    onSkillCasted.Clear();
    onDodged.Clear();
}

void TroopEvent::OnHealthChanged(Key key, float total, float remain, float scale, float change, bool fromCritical,
                                 bool fromRevive) {
    if (key == _key)
        onHealthChanged(total, remain, scale, change, fromCritical, fromRevive);
}

void TroopEvent::OnDie(Key key) {
    if (key == _key)
        onDie();
}

// The key names the troop that was hit, the owner of this hub, and not the attacker, who travels
// as an argument.
void TroopEvent::OnGotAttacked(Key key, Troop* attacker, bool isCritical) {
    if (key == _key)
        onGotAttacked(attacker, isCritical);
}

void TroopEvent::OnAttackEnemy(Key key, Troop* target, float takenDamage) {
    if (key == _key)
        onAttackEnemy(target, takenDamage);
}

// Here the key is the killer's, and the victim is the argument.
void TroopEvent::OnKillEmeny(Key key, Troop* victim) {
    if (key == _key)
        onKillEmeny(victim);
}

void TroopEvent::OnRagePointChanged(Key key, float total, float remain, float scale) {
    if (key == _key)
        onRagePointChanged(total, remain, scale);
}

void TroopEvent::OnSkillCasted(Key key) {
    if (key == _key)
        onSkillCasted();
}

void TroopEvent::OnDodged(Key key) {
    if (key == _key)
        onDodged();
}

} // namespace ostrabay
