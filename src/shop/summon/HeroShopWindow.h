// The hero shop, reached from the summon page: commander cards and shards, renewed every week, some for a video.
#pragma once

#include "ui/window/Window.h"

#include <any>
#include <vector>

namespace ostrabay {

class UIShopDailyShop;
class UITimeRemain;

class HeroShopWindow : public Window {
public:
    void Refresh();

protected:
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAdsComplete(const std::any&) { Refresh(); }

    std::vector<Ref<UIShopDailyShop>> items;
    Ref<UITimeRemain> timeRemain;

    FIELDS(HeroShopWindow, items, timeRemain)
};

} // namespace ostrabay
