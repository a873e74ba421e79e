/*
 * Plays the load and show cycle of rewarded ads on this machine and reports each outcome through
 * the rewarded signals.
 */
#include "platform/ads/LocalAdNetwork.h"

namespace ostrabay {

void LocalAdNetwork::LoadRewardedAd(const std::string& unit) {
    if (_failLoads || !_presenter) {
        rewarded.loadFailed(unit, NoFill);
        return;
    }
    _loaded.insert(unit);
    rewarded.loaded(unit);
}

void LocalAdNetwork::ShowRewardedAd(const std::string& unit, const std::string& placement) {
    if (_showing || !_loaded.contains(unit) || !_presenter) {
        rewarded.displayFailed(unit, NoFill);
        return;
    }
    // One load pays for one showing; the next needs another LoadRewardedAd.
    _loaded.erase(unit);
    _showing = true;
    rewarded.displayed(unit);
    _presenter(placement, [this, id = objectId(), unit, placement](bool watched) {
        // The presenter may answer after this object is gone, so the id is looked up before any
        // member is touched.
        if (!Object::Find(id))
            return;
        _showing = false;
        if (watched)
            rewarded.rewardReceived(unit);
        rewarded.revenuePaid(unit, AdInfo{NetworkName, unit, placement, 0});
        rewarded.hidden(unit);
    });
}

} // namespace ostrabay
