#include "services/ads/AutoRequestDecorators.h"

namespace ostrabay {

AutoRequestBanner::AutoRequestBanner(IRequestStrategy& requestStrategy, IBannerAdapter& adapter)
    : BannerDecorator(adapter), _strategy(&requestStrategy) {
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

AutoRequestInterstitial::AutoRequestInterstitial(IRequestStrategy& requestStrategy, IInterstitialAdapter& adapter)
    : InterstitialDecorator(adapter), _strategy(&requestStrategy) {
    requestStrategy.OnRequest.Add(this, [this] { Load(); });
}

void AutoRequestInterstitial::LoadSucceededHandler() {
    InterstitialDecorator::LoadSucceededHandler();
    _strategy->MarkSuccess();
}

void AutoRequestInterstitial::LoadFailedHandler(AdError error) {
    InterstitialDecorator::LoadFailedHandler(std::move(error));
    _strategy->Request();
}

void AutoRequestInterstitial::ShowFailedHandler(AdError error) {
    InterstitialDecorator::ShowFailedHandler(std::move(error));
    Load();
}

void AutoRequestInterstitial::ClosedHandler() {
    InterstitialDecorator::ClosedHandler();
    Load();
}

AutoRequestRewardVideo::AutoRequestRewardVideo(IRequestStrategy& requestStrategy, IRewardVideoAdapter& adapter)
    : RewardVideoDecorator(adapter), _strategy(&requestStrategy) {
    requestStrategy.OnRequest.Add(this, [this] { Load(); });
}

void AutoRequestRewardVideo::LoadSucceededHandler() {
    RewardVideoDecorator::LoadSucceededHandler();
    _strategy->MarkSuccess();
}

void AutoRequestRewardVideo::LoadFailedHandler(AdError error) {
    RewardVideoDecorator::LoadFailedHandler(std::move(error));
    _strategy->Request();
}

void AutoRequestRewardVideo::ShowFailedHandler(AdError error) {
    RewardVideoDecorator::ShowFailedHandler(std::move(error));
    Load();
}

void AutoRequestRewardVideo::VideoClosedHandler() {
    RewardVideoDecorator::VideoClosedHandler();
    Load();
}

AutoRequestAppOpen::AutoRequestAppOpen(IRequestStrategy& requestStrategy, IAppOpenAdapter& adapter)
    : AppOpenDecorator(adapter), _strategy(&requestStrategy) {
    requestStrategy.OnRequest.Add(this, [this] { Load(); });
}

void AutoRequestAppOpen::LoadSucceededHandler() {
    AppOpenDecorator::LoadSucceededHandler();
    _strategy->MarkSuccess();
}

void AutoRequestAppOpen::LoadFailedHandler(AdError error) {
    AppOpenDecorator::LoadFailedHandler(std::move(error));
    _strategy->Request();
}

void AutoRequestAppOpen::ShowFailedHandler(AdError error) {
    AppOpenDecorator::ShowFailedHandler(std::move(error));
    Load();
}

void AutoRequestAppOpen::ClosedHandler() {
    AppOpenDecorator::ClosedHandler();
    Load();
}

} // namespace ostrabay
