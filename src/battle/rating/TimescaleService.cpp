/*
 * Combines the active reasons into one time scale and hands it to the engine clock. Each change of
 * a flag recomputes the whole product, so switching one off leaves no rounding behind.
 */
#include "battle/rating/TimescaleService.h"

#include "data/Constant.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"

namespace ostrabay {

// The multipliers must stay in the order of AffectID, whose values index both arrays.
TimescaleService::TimescaleService()
    : _affectsMultipler{Constant::Timescale::select, Constant::Timescale::pause, Constant::Timescale::battleX2} {}

void TimescaleService::TurnAffect(AffectID affectID, bool isOn) {
    bool& affect = _affects[static_cast<int>(affectID)];
    if (affect == isOn)
        return;
    affect = isOn;
    Apply();
}

bool TimescaleService::TurnAffectOnIfOff(AffectID affectID) {
    if (IsAffectOn(affectID))
        return false;
    TurnAffect(affectID, true);
    return true;
}

bool TimescaleService::IsAffectOn(AffectID affectID) const {
    return _affects[static_cast<int>(affectID)];
}

void TimescaleService::Reset() {
    _affects.fill(false);
    Apply();
}

float TimescaleService::Scale() const {
    // With factors of 0.5 and 2 both on, the normal scale comes out unchanged; a factor of 0 stops
    // the clock whatever else is on.
    float scale = Constant::Timescale::normal;
    for (int i = 0; i < AffectCount; ++i)
        if (_affects[i])
            scale *= _affectsMultipler[i];
    return scale;
}

void TimescaleService::Apply() const {
    Time::SetTimeScale(Scale());
}

} // namespace ostrabay
