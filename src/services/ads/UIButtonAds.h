// The button of a gated rewarded video: bound to the gate of its placement, it shows its label while a view is left,
// and otherwise a countdown to the gate's next reset. Every click asks the gate, which refuses silently when spent.
#pragma once

#include "data/ids/AdsType.h"
#include "ui/widgets/UIBaseButton.h"

#include <functional>

namespace ostrabay {

class AdsController;
class UITimeRemain;

class UIButtonAds : public UIBaseButton {
public:
    // Binds to the current hub's gate of that placement; `showAdsComplete` grants the owner's reward.
    void SetData(AdsType adsType, std::function<void()> showAdsComplete);
    // Binds to a given gate.
    void SetController(AdsController& controller, std::function<void()> showAdsComplete);
    void OnRefresh();
    void HandleOnClick() override;

protected:
    void OnDestroy() override;

private:
    // Seconds until the gate resets, by its period.
    int64_t SecondsToReset() const;

    OptionalRef<UITimeRemain> uiTimeRemain;
    Ref<AdsController> _controller;
    std::function<void()> _showAdsComplete;

    FIELDS(UIButtonAds, uiTimeRemain)
};

} // namespace ostrabay
