/*
 * Each `Instance` builds its adapter on the first call, as a function-local static, and hands back
 * the same object on later calls.
 */
#include "services/ads/NullAdapters.h"

namespace ostrabay {

NullBannerAdapter& NullBannerAdapter::Instance() {
    static NullBannerAdapter instance;
    return instance;
}

NullInterstitialAdapter& NullInterstitialAdapter::Instance() {
    static NullInterstitialAdapter instance;
    return instance;
}

NullRewardVideoAdapter& NullRewardVideoAdapter::Instance() {
    static NullRewardVideoAdapter instance;
    return instance;
}

NullAppOpenAdapter& NullAppOpenAdapter::Instance() {
    static NullAppOpenAdapter instance;
    return instance;
}

} // namespace ostrabay
