/*
 * Chains ad outcomes to the next load, with the base decorator handling each event first. A banner
 * failure asks the strategy for a delayed retry, while a closed full-screen ad loads its successor
 * directly.
 */
#include "services/ads/AutoRequestDecorators.h"

namespace ostrabay {

AutoRequestBanner::AutoRequestBanner(IRequestStrategy& requestStrategy, IBannerAdapter& adapter)
    : BannerDecorator(adapter), _strategy(&requestStrategy) {
    // A failure's `Request` comes back here once the strategy's wait ends.
    requestStrategy.OnRequest.Add(this, [this] { Load(); });
}

void AutoRequestBanner::LoadSucceededHandler(AdPlacement placement) {
    BannerDecorator::LoadSucceededHandler(std::move(placement));
    _strategy->MarkSuccess();
}

void AutoRequestBanner::LoadFailedHandler(AdError error) {
    BannerDecorator::LoadFailedHandler(std::move(error));
    _strategy->Request();
}

void AutoRequestInterstitial::ClosedHandler() {
    InterstitialDecorator::ClosedHandler();
    Load();
}

void AutoRequestRewardVideo::VideoClosedHandler() {
    RewardVideoDecorator::VideoClosedHandler();
    Load();
}

void AutoRequestAppOpen::ClosedHandler() {
    AppOpenDecorator::ClosedHandler();
    Load();
}

} // namespace ostrabay
