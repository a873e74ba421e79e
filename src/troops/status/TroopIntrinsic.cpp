/*
 * Sets up a troop's effects together and passes updates to the three that tick; the others act
 * when a hit arrives.
 */
#include "troops/status/TroopIntrinsic.h"

namespace ostrabay {

void TroopIntrinsic::Setup(Troop& troop) {
    _shield.Setup(troop);
    _dodge.Setup(troop);
    _bleed.Setup(troop);
    _burn.Setup(troop);
    _poision.Setup(troop);
    _deflect.Setup(troop);
}

void TroopIntrinsic::OnUpdate(bool frequencyAllow) {
    if (!frequencyAllow)
        return;
    _bleed.OnUpdated();
    _burn.OnUpdated();
    _poision.OnUpdated();
}

} // namespace ostrabay
