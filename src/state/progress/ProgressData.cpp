/*
 * Prepares the feature records for play, keeps the play time and looks up records by kind.
 * `RuntimeSetup` must run before `OnDataChanged`, which counts from the moment noted there.
 */
#include "state/progress/ProgressData.h"

#include "commanders/gear/GearProgress.h"
#include "engine/core/Time.h"

namespace ostrabay {

void ProgressData::RuntimeSetup(const DeviceInfo& device) {
    _formation.RuntimeSetup();
    _inventory.RuntimeSetup();
    _map.RuntimeSetup();
    _setting.RuntimeSetup(device);
    _roguelike.RuntimeSetup();
    dailyLogin.RuntimeSetup();
    _totalPlayTimeAtStart = _totalPlayTime;
    _timeAtStart = Time::unscaledTime();
}

void ProgressData::OnDataChanged() {
    // Worked out from the start values, so repeated calls count nothing twice: 100 stored, set up
    // at 5, now 35 gives 130.
    _totalPlayTime = _totalPlayTimeAtStart + (Time::unscaledTime() - _timeAtStart);
}

ProcessProgress& ProgressData::GetProgress(ProcessType processType) {
    return UserDataLookup::Get(process, &ProcessProgress::processType, processType);
}

ValueUserData& ProgressData::GetAds(AdsType adsType) {
    return UserDataLookup::Get(ads, &ValueUserData::id, static_cast<int>(adsType));
}

IAPPassUserData& ProgressData::GetIAPPass(IAPPassType iapPassType) {
    if (IAPPassUserData* found = iapPass.Find(iapPassType))
        return *found;
    IAPPassUserData& pass = iapPass[iapPassType];
    // A new entry does not know its key yet.
    pass.iapPassType = iapPassType;
    return pass;
}

} // namespace ostrabay
