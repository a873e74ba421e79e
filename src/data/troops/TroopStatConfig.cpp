/*
 * Picks the hit effect by troop kind and marks a config as the commander's or the soldiers'.
 */
#include "data/troops/TroopStatConfig.h"

namespace ostrabay {

const EffectUnitConfig& TroopStatConfig::AttackNormalHitVFX() const {
    return _classify._sideID == SideID::Attack || _classify._isCommander ? attackNormalHitVFX : troopAttackNormalHitVFX;
}

void TroopStatConfig::RuntimeSetup(bool isCommander) {
    _classify._isCommander = isCommander;
    // The brain settings hold their own copy of the classify, so the flag has to be set before
    // this.
    _extraAI.ApplyClassify(_classify);
}

} // namespace ostrabay
