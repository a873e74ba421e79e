// The energy slot of the currency bar: energy against its cap, the countdown to the next point, the fly-in of
// claimed energy, and a button that opens the energy purchase. It keeps the refill's energy and anchor in the save.
#pragma once

#include "state/energy/EnergyController.h"

#include <any>

namespace ostrabay {

class Button;
class Label;
class Node;

class UIEnergy : public EnergyController {
public:
    // The cap of the account's level; the refill's period and cap with it.
    void UpdateMaxEnergy();
    void Refresh();
    void OnClickButtonBuyEnergy();

    int64_t Energy() const override;
    // Posts the currency change; the anchor's save writes it.
    void SetEnergy(int64_t energy) override;
    int64_t TimeCooldown() const override;
    void SetTimeCooldown(int64_t anchor) override;
    void SetTime(float time) override;

    int maxEnergy() const { return _maxEnergy; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeCurrency(const std::any&);
    void OnLevelAccountChange(const std::any&);
    void OnShowEffectClaim(const std::any& payload);

    Ref<Label> textQuantity;
    Ref<Label> textTime;
    Ref<Button> buttonBuyEnergy;
    Ref<Node> icon;
    int _maxEnergy = 0;

    FIELDS(UIEnergy, textQuantity, textTime, buttonBuyEnergy, icon)
};

} // namespace ostrabay
