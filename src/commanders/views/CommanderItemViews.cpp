/*
 * Fills the cards that stand for a commander in an item slot. UICommander::SetData turns the
 * item's id into a CommanderController, from the caller or the gear hub, and keeps it in
 * _controller, which the badge methods read later; until then both badges resolve to hidden. The
 * waiting pulse runs apart from that data: PlayFxWaiting raises a flag, OnUpdate moves the scale
 * while it is up, and StopFxWaiting or enabling the card puts both back. UICommanderCard keeps no
 * model and sets just a frame and an avatar.
 */
#include "commanders/views/CommanderItemViews.h"

#include "commanders/commander/CommanderController.h"
#include "commanders/gear/GearController.h"
#include "commanders/windows/UICommanderListStat.h"
#include "data/Constant.h"
#include "data/commanders/CommanderExts.h"
#include "data/services/QuickBuild.h"
#include "data/setup/GameSetup.h"
#include "data/ui/RewardIcons.h"
#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

namespace {
// One round of the waiting pulse, in seconds, and how much the card grows at its height.
constexpr float WaitingRound = 0.8f;
// A share of the normal size, so the pulse runs between scale 1 and 1.06.
constexpr float WaitingGrowth = 0.06f;

// Optional parts may be absent from a card's layout, so a missing node is passed over.
void SetShown(const OptionalRef<Node>& part, bool isShown) {
    if (Node* node = part.get())
        node->SetActive(isShown);
}
} // namespace

// The fallback index is the rarity plus 2, capped at 5: rarity 0 takes frame 2, rarity 3 takes
// frame 5, and so does anything above. It is static so that UICommanderCard can share the same
// frames.
Sprite UICommander::BackgroundCommander(HeroRarityID heroRarity) {
    if (Sprite frame = UIUtil::GetBackgroundCommander(heroRarity))
        return frame;
    // The kit's frames, from blue for the commonest commanders to red for the rarest.
    return RarityBackground(std::min(static_cast<int>(heroRarity) + 2, 5));
}

void UICommander::SetData(const BaseItem& data, const std::any& controller) {
    IBaseItem::SetData(data, controller);
    // A card can be given new data at any time, so this branch also switches off what an earlier
    // commander may have left showing.
    if (data.Id == 0) {
        // A random commander: only the question-mark icon.
        if (Image* image = icon())
            image->node().SetActive(true);
        if (Image* classIcon = rarityClass.get())
            classIcon->node().SetActive(false);
        if (Image* frame = background.get())
            frame->SetEnabled(false);
        if (Label* level = textLevel.get())
            level->SetText("");
        if (Label* name = textNameDebug.get())
            name->node().SetActive(false);
        iconPuppet->SetData(CommanderID{}, false);
        // Without a model RefreshNotiUpgrade and UpgradeNotiCanEquipGear hide their marks, so a
        // later call can't bring back a badge of the commander shown before.
        _controller = nullptr;
        if (stars)
            stars->node().SetActive(false);
        SetShown(tagOnlyEvent, false);
        SetShown(noti, false);
        SetShown(goCanEquipGear, false);
        return;
    }
    if (Image* frame = background.get())
        frame->SetEnabled(true);
    if (Image* image = icon())
        image->node().SetActive(false);
    const auto commanderID = static_cast<CommanderID>(data.Id);
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. That case and a null controller inside the value both fall back to the hub's
    // model.
    const auto* given = std::any_cast<CommanderController*>(&controller);
    _controller = given && *given ? *given : &Shortcut::Gear().GetCommander(commanderID);
    if (Label* name = textNameDebug.get()) {
        const bool isDebug = Shortcut::BuildInfo().IsDebug() || Shared<GameSetup>().IsTest;
        name->node().SetActive(isDebug);
        name->SetText(isDebug ? CommanderExts::ToShortDebugName(commanderID) : "");
    }
    const bool isOwned = _controller->IsOwned();
    if (Label* level = textLevel.get()) {
        level->node().SetActive(isOwned);
        level->SetText(isOwned ? _controller->GetLocalizeLevelShort() : "");
    }
    if (Image* classIcon = rarityClass.get()) {
        classIcon->node().SetActive(true);
        classIcon->SetSprite(Sprite::Find(UICommanderListStat::ClassIcon(_controller->ClassID())));
    }
    if (Image* frame = background.get())
        frame->SetSprite(BackgroundCommander(_controller->HeroRarity()));
    // This has to come before the Shown() test below, which tells whether the portrait could be
    // loaded. A long card also has its frame fitted to the portrait.
    iconPuppet->SetData(commanderID, isLong);
    // Without its portrait the card shows the commander's icon, or its class.
    if (Image* image = icon(); image && !iconPuppet->Shown()) {
        Sprite stand = Shared<UIServices>().Icon(data);
        image->SetSprite(stand ? std::move(stand)
                               : Sprite::Find(UICommanderListStat::ClassIcon(_controller->ClassID())));
        image->node().SetActive(true);
    }
    // With no stars the whole row is hidden through its parent node, not just the stars in it.
    const int star = _controller->UserData().Star();
    if (stars) {
        stars->SetData(star);
        if (Node* row = stars->node().parent())
            row->SetActive(star > 0);
    }
    const bool isEvent = std::ranges::find(Constant::CommanderEvent, commanderID) != Constant::CommanderEvent.end();
    // The tag marks an event commander the player still lacks; owning it removes the tag.
    SetShown(tagOnlyEvent, isEvent && !isOwned);
    RefreshNotiUpgrade();
    // This mark starts hidden after each fill. A view that wants it calls UpgradeNotiCanEquipGear
    // after SetData, as UISlotCommanderLong does.
    SetShown(goCanEquipGear, false);
}

void UICommander::RefreshNotiUpgrade() {
    if (!noti)
        return;
    // CanLevelUp starts false, so the badge stays off until the slot's owner allows it through
    // SetCanNotiUpgrade(true), even when the commander could be upgraded.
    const bool canShow = _controller && CanLevelUp && _controller->IsOwned() &&
                         (_controller->CanShowNotiUpgrade() || _controller->CanEquipGear());
    noti->SetActive(canShow);
}

void UICommander::SetCanNotiUpgrade(bool isLevelUp) {
    CanLevelUp = isLevelUp;
    RefreshNotiUpgrade();
}

void UICommander::UpgradeNotiCanEquipGear() {
    if (!goCanEquipGear)
        return;
    // Unlike the upgrade badge, this mark depends on neither CanLevelUp nor an ownership check
    // here; one of the four reasons is enough.
    const bool canShow = _controller && (_controller->CanEquipGear() || _controller->UserData().IsNewHero() ||
                                         _controller->CanShowNotiUpgrade() || _controller->ShowNotiCanEnhanceGear());
    goCanEquipGear->SetActive(canShow);
}

bool UICommander::SetBlack(bool isBlack) {
    for (const Ref<Node>& part : blacks)
        if (Node* node = part.get())
            node->SetActive(isBlack);
    return true;
}

// The result tells the caller whether the card has a selection frame to show, while SetBlack
// answers true even with no parts to darken.
bool UICommander::SetSelect(bool isSelect) {
    if (!goSelect)
        return false;
    goSelect->SetActive(isSelect);
    return true;
}

// A card without a pulsing part never enters the waiting state, so isWaiting() stays false for it.
void UICommander::PlayFxWaiting() {
    if (fxWaiting)
        _isWaiting = true;
}

void UICommander::StopFxWaiting() {
    _isWaiting = false;
    _waitingTime = 0;
    if (Node* pulse = fxWaiting.get())
        pulse->SetLocalScale(Vec3(1));
}

// A card that is shown again starts at rest, so PlayFxWaiting has to be called after the card is
// enabled, not before.
void UICommander::OnEnable() {
    StopFxWaiting();
}

void UICommander::OnUpdate() {
    Node* pulse = fxWaiting.get();
    if (!_isWaiting || !pulse)
        return;
    // Unscaled time keeps the pulse moving while the game's time scale is zero. The remainder
    // keeps the clock below one round, so it doesn't grow and lose precision.
    _waitingTime = std::fmod(_waitingTime + Time::unscaledDeltaTime(), WaitingRound);
    // The wave goes from 0 to 1 and back within a round, so rounds join without a jump. At 0.2 s
    // it is 0.5 and the scale 1.03; at 0.4 s it is 1 and the scale 1.06.
    const float wave = 0.5f - 0.5f * std::cos(_waitingTime / WaitingRound * 2 * 3.14159265f);
    pulse->SetLocalScale(Vec3(1 + WaitingGrowth * wave));
}

void UICommanderCard::SetData(const BaseItem& data, const std::any& controller) {
    IBaseItem::SetData(data, controller);
    const auto commanderID = static_cast<CommanderID>(data.Id);
    // An id outside the enum has no commander to look up, so the card keeps what the base class
    // has set.
    if (!IsDeclared(commanderID))
        return;
    if (Image* frame = background.get())
        frame->SetSprite(UICommander::BackgroundCommander(Shortcut::Gear().GetCommander(commanderID).HeroRarity()));
    // When no avatar is found, the icon set so far stays instead of being blanked.
    if (Image* image = icon())
        if (Sprite avatar = UIUtil::GetIcon(commanderID))
            image->SetSprite(std::move(avatar));
}

REGISTER_COMPONENT(UICommander);
REGISTER_COMPONENT(UICommanderCard);

} // namespace ostrabay
