/*
 * Reveals the rewards of a draw one after another, with _index as the place reached and _reveal as
 * the running coroutine. SetData starts at the first reward; Refresh opens the chest, waits and
 * turns up one card, and each press of Next moves the index and runs it again. When the index
 * reaches the count, the list of results and the draw buttons appear, and Skip jumps straight
 * there. A single reward has no such page, and its buttons come up with its card. The draw buttons
 * end in SetData, which starts the round again.
 */
#include "shop/summon/OpenChestWindow.h"

#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PuppetGraphic.h"
#include "foundation/format/ColorText.h"
#include "shop/summon/UIHomeGacha.h"
#include "state/wallet/Wallet.h"
#include "ui/UIServices.h"
#include "ui/items/UIBaseItem.h"
#include "ui/items/UIListBaseItem.h"

#include <algorithm>

namespace ostrabay {
namespace {

// The gold chest for the gold key and the hero scrolls, the silver one for the rest.
bool IsGoldChest(GachaType type) {
    switch (type) {
    case GachaType::GoldKey:
    case GachaType::SummonSroll:
    case GachaType::PremiumSummonSroll:
    case GachaType::EventSummonSroll: return true;
    default: return false;
    }
}

// Seconds that a card takes to turn face up.
constexpr float FlipSeconds = 0.3f;

} // namespace

void OpenChestWindow::OnCreate() {
    WindowOf::OnCreate();
    buttonNext->onClick.Add(this, [this] {
        ++_index;
        _reveal = Refresh();
    });
    buttonSkip->onClick.Add(this, [this] {
        // Cancelled before the index moves, so a pending wait ends without showing its card. The
        // index then equals the count, which Refresh takes as the sign to show the results.
        _cts.Cancel();
        _index = static_cast<int>(_data.rewards.size());
        _reveal = Refresh();
        Shared<UIServices>().PlaySound(&UISoundConfig::gachaItemResult);
    });
    buttonKey->onClick.Add(
        this, [this] { DrawAgain([](GachaController& gacha, int keys) { return gacha.GachaKey(keys, false); }); });
    buttonGem->onClick.Add(this,
                           [this] { DrawAgain([](GachaController& gacha, int) { return gacha.GachaGem(false); }); });
    buttonFree->onClick.Add(this, [this] {
        // GachaFree is not asked for a result here, so the function reports success itself and the
        // window goes on to the reveal.
        DrawAgain([](GachaController& gacha, int) {
            gacha.GachaFree(false);
            return true;
        });
    });
}

void OpenChestWindow::OnShow(const std::any& showParam) {
    WindowOf::OnShow(showParam);
    if (const OpenChestWindowData* data = ParamOf(showParam))
        SetData(*data);
    else
        SetData(_data);
}

void OpenChestWindow::OnDisable() {
    WindowOf::OnDisable();
    // Ends a wait still running, so that no card appears or plays its sound after the window is
    // hidden.
    _cts.Cancel();
}

GachaController* OpenChestWindow::Controller() const {
    return FindGacha(_data.gachaType);
}

void OpenChestWindow::SetData(const OpenChestWindowData& data) {
    _data = data;
    _index = 0;
    // The old reveal is stopped before the new one starts, or two of them would switch the same
    // nodes in turn.
    _reveal.Stop();
    _reveal = Refresh();
}

// Takes a plain function pointer, so the draws capture nothing and get the controller and key
// count as arguments. The count is the one RefreshButton last wrote on the button, so the draw
// asks for what the player saw. A failed draw leaves the window as it is.
void OpenChestWindow::DrawAgain(bool (*draw)(GachaController&, int keys)) {
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    GachaController* gacha = Controller();
    if (gacha && draw(*gacha, _amountKey))
        SetData(gacha->openChestWindowData);
}

Routine OpenChestWindow::Refresh() {
    const int count = static_cast<int>(_data.rewards.size());
    if (count == 0) {
        // Nothing was drawn: the buttons alone, to draw.
        buttonSkip->node().SetActive(false);
        ShowResult();
        co_return;
    }
    if (count > 1) {
        // With 3 rewards, indices 0 to 2 each open a chest, and Next on the last card makes the
        // index 3, which brings the results.
        if (_index >= count) {
            buttonSkip->node().SetActive(false);
            ShowResult();
            co_return;
        }
        buttonSkip->node().SetActive(true);
        co_await OpenItem();
        co_return;
    }
    buttonSkip->node().SetActive(false);
    // The buttons wait for the card, so the player cannot draw again before the single reward has
    // been seen.
    co_await OpenItem();
    goButtons->SetActive(true);
    RefreshButton();
}

Task<> OpenChestWindow::OpenItem() {
    goResult->SetActive(false);
    goButtons->SetActive(false);
    goItems->SetActive(true);
    Shared<UIServices>().PlaySound(&UISoundConfig::gachaGear);
    ShowAnimOpenChest();
    // A new token for each item, since a source cancelled by Skip or by hiding would end the next
    // wait as well.
    _cts.Renew();
    const CancelToken token = _cts.token();
    // The wait runs in the first half of the condition, so the token is read after it, when it may
    // have been cancelled meanwhile.
    if (co_await DelayRealtime(RevealSeconds, token).Finished(); token.isCancelled())
        co_return;
    // The index is tested again after the wait, since it may have moved on to the end in that
    // time.
    if (_index < static_cast<int>(_data.rewards.size()))
        ShowItem(_data.rewards[static_cast<size_t>(_index)]);
}

void OpenChestWindow::ShowAnimOpenChest() {
    goAll->SetActive(false);
    // Next stays hidden until the card is up, so an item cannot be passed over while its chest is
    // still opening.
    buttonNext->node().SetActive(false);
    const bool gold = IsGoldChest(_data.gachaType);
    chestGold->node().SetActive(gold);
    chestSilver->node().SetActive(!gold);
    (gold ? chestGold : chestSilver)->Play(AnimNameOpen, false);
}

void OpenChestWindow::ShowItem(const BaseItem& reward) {
    goAll->SetActive(true);
    buttonNext->node().SetActive(static_cast<int>(_data.rewards.size()) > 1);
    const bool gear = reward.Type == RewardID::Gear;
    rarityImage->node().SetActive(gear);
    textRarity->node().SetActive(gear);
    textName->SetText(TermHelper::GetName(reward));
    if (gear) {
        // For gear the reward's Value holds the rarity, which gives the name and the colours.
        // Other rewards use no rarity, so its parts were hidden above.
        const auto rarity = static_cast<RarityID>(reward.Value);
        textRarity->SetText(TermHelper::Rarity(rarity));
        rarityImage->SetColor(PelsoExtensions::GetColor(reward.Value));
        if (rarityPlate)
            rarityPlate->SetColor(PelsoExtensions::GetColor(reward.Value));
    }
    uiItem->SetData(reward);
    // The card turns face up: it grows from its edge to its width.
    goAll->SetLocalScale(Vec3(0.05f, 1, 1));
    // OutBack runs a little past full width and settles back. Unscaled time keeps the card turning
    // even when game time is slowed or stopped.
    Tween::Scale(*goAll, Vec3(1), FlipSeconds).SetEase(Ease::OutBack).SetUnscaled();
    Shared<UIServices>().PlaySound(&UISoundConfig::gachaItemAppear);
}

void OpenChestWindow::ShowResult() {
    goResult->SetActive(true);
    goButtons->SetActive(true);
    goItems->SetActive(false);
    RefreshButton();
}

void OpenChestWindow::RefreshButton() {
    uiListItems->SetData(_data.rewards);
    GachaController* gacha = Controller();
    // The list is filled even without a controller; the prices and draw buttons then keep their
    // previous state.
    if (!gacha)
        return;
    key->SetSprite(Shared<UIServices>().Icon(gacha->KeySpent));
    textSpentGem->SetText(std::to_string(gacha->GemSpent.Amount));
    buttonFree->node().SetActive(gacha->CanGachaFree(false));
    buttonGem->node().SetActive(gacha->CanGachaGem());
    // Showing and enabling are separate: a gem draw that is on offer but too dear stays visible
    // and cannot be pressed.
    buttonGem->SetInteractable(GameUtils::CanSpentCurrency(gacha->GemSpent, false));
    buttonNext->node().SetActive(false);
    // At most 10 keys go into one draw: 3 held offers 3, 25 held offers 10, and 0 hides the key
    // button.
    _amountKey = std::min(gacha->KeysHeld(), 10);
    textOpen->SetText(TermHelper::Translate("ui/open_again", {_amountKey}));
    textSpentKey->SetText(Format("{0}", _amountKey));
    buttonKey->node().SetActive(_amountKey > 0);
}

REGISTER_COMPONENT(OpenChestWindow);

} // namespace ostrabay
