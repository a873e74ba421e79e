// The card views of commanders in item slots: the commander card (portrait, level, class, stars, badges) and the
// plain card of commander shards (avatar and hero-rarity frame).
#pragma once

#include "commanders/commander/CommanderController.h"
#include "commanders/views/CommanderIconPuppet.h"
#include "commanders/windows/UIStars.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "ui/items/IBaseItem.h"

#include <vector>

namespace ostrabay {

class CommanderController;

class UICommander : public IBaseItem {
public:
    // The frame of a hero rarity.
    static Sprite BackgroundCommander(HeroRarityID heroRarity);

    // `controller` may be a `CommanderController*`; else the hub's model of the commander is used.
    void SetData(const BaseItem& data, const std::any& controller) override;
    bool SetBlack(bool isBlack) override;
    bool SetSelect(bool isSelect) override;
    void SetCanNotiUpgrade(bool isLevelUp) override;
    void PlayFxWaiting() override;
    void StopFxWaiting() override;

    void RefreshNotiUpgrade();
    // The attention mark of team slots: something to equip, a new commander, a level to raise or gear to enhance.
    void UpgradeNotiCanEquipGear();

    bool CanLevelUp = false;
    CommanderController* controller() const { return _controller; }
    bool isWaiting() const { return _isWaiting; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    // The commander's short name, for testers only.
    OptionalRef<Label> textNameDebug;
    OptionalRef<Label> textLevel;
    OptionalRef<Image> rarityClass;
    bool isLong = false;
    std::vector<Ref<Node>> blacks;
    OptionalRef<Node> noti;
    // The part that pulses while the card waits to be swapped.
    OptionalRef<Node> fxWaiting;
    OptionalRef<Node> goSelect;
    Ref<CommanderIconPuppet> iconPuppet;
    OptionalRef<Node> goCanEquipGear;
    OptionalRef<UIStars> stars;
    OptionalRef<Node> tagOnlyEvent;

    Ref<CommanderController> _controller;
    bool _isWaiting = false;
    float _waitingTime = 0;

    FIELDS(UICommander, textNameDebug, textLevel, rarityClass, isLong, blacks, noti, fxWaiting, goSelect, iconPuppet,
           goCanEquipGear, stars, tagOnlyEvent)
};

class UICommanderCard : public IBaseItem {
public:
    void SetData(const BaseItem& data, const std::any& controller) override;
};

} // namespace ostrabay
