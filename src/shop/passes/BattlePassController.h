// The main battle pass, run in the seasons of the event calendar: a new season wipes the pass record. Nothing shows
// or resets before the calendar has been fetched.
#pragma once

#include "shop/ShopServices.h"

#include <optional>

namespace ostrabay {

class GamePassController;

class BattlePassController {
public:
    void SetData();
    void CheckAndReset();
    bool IsSyncData() const;
    bool CanShowButton(bool showPopup) const;
    // The running season; none before the calendar is fetched or without a pass entry.
    std::optional<ShopServices::Season> ConfigServer() const;
    GamePassController& GamePass() const;
};

} // namespace ostrabay
