/*
 * Turns boon and exchange offers into cards and panels and hands the player's decision back
 * through a callback kept until it is answered or dropped. OnEnterBattle must bind the run first,
 * since the card and owned lists read ranks and boons from it. An offer goes from ShowBoons
 * through _offer to ShowCards, which fills the cards and starts the entrance with input blocked. A
 * tap travels from the card to OnCardPressed, and ChooseDone ends the offer. Work that waits for
 * an ad holds a Ref to the window and checks the panel again when the ad returns, because either
 * may have changed meanwhile.
 */
#include "roguelike/window/RoguelikeWindow.h"

#include "battle/rating/TimescaleService.h"
#include "data/Constant.h"
#include "data/commanders/CommanderExts.h"
#include "data/config/GameConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "roguelike/battle/RoguelikeBattle.h"
#include "roguelike/config/RoguelikeConfig.h"
#include "state/helpers/OnlineChecks.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

#include <algorithm>
#include <stdexcept>

namespace ostrabay::Roguelike {

REGISTER_COMPONENT(BoonCard);
REGISTER_COMPONENT(OwnedCommanderCard);
REGISTER_COMPONENT(RoguelikeWindow);

namespace {

// Builds asset and term keys from enumerator names, so renaming an enumerator changes the key that
// is looked up. The lambda takes unsigned char because std::tolower is undefined for negative
// values other than EOF.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A `from` of 0 means there is no earlier rank to show: (2, 3) ends in "2 >> 3", while (0, 3) ends
// in plain "3".
std::string RankLine(int from, int to) {
    const std::string rank = TermHelper::Translate("roguelike/rank");
    return from > 0 ? Format("{0} {1} >> {2}", rank, from, to) : Format("{0} {1}", rank, to);
}

// The picture of each chest type, in type order: Elite, InWave, Exchange.
std::string_view ChestName(int type) {
    constexpr std::string_view names[] = {"elite", "in_wave", "exchange"};
    // A type outside 0 to 2 falls back to the elite picture. The bound 3 is written out by hand,
    // so a new name in the array needs it raised too.
    return type >= 0 && type < 3 ? names[type] : names[0];
}

// How far below its place a card of an offer starts its flight.
constexpr float CardRise = 350;
constexpr float RarityFadeSeconds = 0.5f;
constexpr float SelectionFadeSeconds = 0.25f;
constexpr float ShadeFadeSeconds = 1;
constexpr float SpacingSettleSeconds = 0.5f;
// A factor on the layout's own spacing, not a distance: a spacing of 20 starts at 60 and closes to
// 20.
constexpr float SpacingStart = 3;

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

// A graphic's alpha, tweened in unscaled time, so that it plays while the battle is slowed or paused.
Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
    // The target keeps the graphic's present red, green and blue, so the colour has to be set
    // before this is called.
    return UiTween::Tint(graphic, WithAlpha(graphic.color(), alpha), seconds).SetUnscaled();
}

// The skill's term is a format that takes its first two stats. Without a config both are passed as
// 0, so the card still gets a text.
std::string PassiveText(const Boon& boon) {
    const GameConfig* config = Shortcut::Config();
    const RoguelikeSkillStatCSV* stats = config ? &config->Roguelike().SkillStatCSV() : nullptr;
    const std::string format =
        TermHelper::Translate(Format("roguelike/skill_{0}", static_cast<int>(boon.PassiveSkillID())));
    return FormatBoonText(format, stats ? stats->GetStat(boon.PassiveSkillID(), 0) : 0.f,
                          stats ? stats->GetStat(boon.PassiveSkillID(), 1) : 0.f);
}

} // namespace

// The handler looks up _window at the moment of the tap, so one registration serves both uses of a
// card: Setup binds a window, and SetupInOwnedUI clears it, which makes taps do nothing.
void BoonCard::OnCreate() {
    button->onClick.Add(this, [this] {
        if (RoguelikeWindow* window = _window.get())
            window->OnCardPressed(*this);
    });
}

Color BoonCard::RarityColor(BoonRarity rarity) {
    switch (rarity) {
    case BoonRarity::Normal: return Color(1, 1, 1, 1);
    case BoonRarity::Great: return Color(1, 235 / 255.f, 4 / 255.f, 1);
    case BoonRarity::Jackpot: return Color(1, 0, 0, 1);
    }
    // Reached for a value outside the enumerators, such as a bad cast; the switch has no default,
    // so a rarity added later without a case also ends up here, logged and white.
    Log::Error("BoonCard | no colour for rarity {0}", static_cast<int>(rarity));
    return Color(1, 1, 1, 1);
}

// The rays stay dark here; the entrance lights them once the card has landed.
void BoonCard::Setup(RoguelikeWindow& window, const RoguelikeBattle& battle, const Boon& boon) {
    _window = &window;
    Show(battle, boon);
    ShowEffects(false);
}

// The two rays exclude each other because both are tested against the one rarity of _boon, so
// _boon must be set first. A Normal boon lights neither.
void BoonCard::ShowEffects(bool shown) {
    effectGreat->node().SetActive(shown && _boon.Rarity() == BoonRarity::Great);
    effectJackpot->node().SetActive(shown && _boon.Rarity() == BoonRarity::Jackpot);
}

// Needs Show to have run: it keeps the label's rarity colour and takes away just the alpha.
// Earlier tweens on the body and label are killed first, or they would go on writing the values
// reset here.
void BoonCard::DoAppearVFX(float duration) {
    Tween::KillOf(*body);
    Tween::KillOf(*rarityText);
    body->SetAnchoredPosition({0, -CardRise});
    rarityText->SetColor(WithAlpha(rarityText->color(), 0));
    TweenSequence appear(this);
    // The steps run one after another: flight, rays, then the label's fade. A card with a flight
    // of 0.75 s therefore has its label fully visible at 1.25 s.
    appear.Append(UiTween::Move(*body, {0, 0}, duration).SetEase(Ease::OutBack))
        .AppendCallback({this, [this] { ShowEffects(true); }})
        .Append(FadeTo(*rarityText, 1, RarityFadeSeconds));
    appear.SetUnscaled();
}

BoonRarity BoonCard::ShownEffect() const {
    if (effectJackpot->node().activeSelf())
        return BoonRarity::Jackpot;
    return effectGreat->node().activeSelf() ? BoonRarity::Great : BoonRarity::Normal;
}

// Show may switch the rarity label on, so it is hidden after that call and not before.
void BoonCard::SetupInOwnedUI(const RoguelikeBattle& battle, const Boon& boon) {
    _window = nullptr;
    Show(battle, boon);
    rarityText->node().SetActive(false);
    ShowEffects(false);
}

// Shared by offer cards and owned cards. Each branch sets every picture, text and label visibility
// it depends on, because cards are reused and may have held a boon of the other type.
void BoonCard::Show(const RoguelikeBattle& battle, const Boon& boon) {
    _boon = boon;
    // Clears the choice left by the previous offer at once, without a fade.
    SetChosen(false, false);
    rarityText->SetColor(RarityColor(boon.Rarity()));
    const std::string rarityTerm = "roguelike/boon_rarity_" + Lower(std::string(EnumName(boon.Rarity())));
    if (boon.Type() == BoonType::Commander) {
        const CommanderID commander = boon.CommanderID();
        const bool inBattle = battle.IsCommanderInBattle(commander);
        // The rank the commander would have after taking this boon, not the present one.
        const int rank = battle.GetNewRankIfApplyBoon(commander, boon.Rarity());
        // The frame is held within 1 to 8 while the text shows the rank as it is: rank 9 gets
        // frame 8 and still reads 9.
        frame->SetSprite(Sprite::Find(Format("AtlasRoguelike/rank_frame_{0}", std::clamp(rank, 1, 8))));
        picture->SetSprite(Sprite::Find(Format("AtlasCommander/Commander{0}", EnumName(commander))));
        classIcon->SetSprite(
            Sprite::Find("AtlasItem/icon_class_" + Lower(std::string(EnumName(CommanderExts::ToClassID(commander))))));
        rankText->node().SetActive(true);
        rankText->SetText(RankLine(inBattle ? battle.RankOf(commander) : 0, rank));
        rarityText->SetTerm(inBattle ? rarityTerm : "roguelike/new");
        // A commander not yet in battle shows the "new" label whatever the rarity; one already
        // there shows its rarity unless it is Normal.
        rarityText->node().SetActive(!inBattle || boon.Rarity() != BoonRarity::Normal);
        descriptionText->SetText(TermHelper::Translate("roguelike/summon") + "\n" +
                                 TermHelper::CommanderName(commander));
        return;
    }
    frame->SetSprite(Sprite::Find("AtlasRoguelike/rarity_frame_" + Lower(std::string(EnumName(boon.Rarity())))));
    // Picture names count from 1 and skill ids from 0, so id 0 uses icon_skill_1. The text term in
    // PassiveText uses the id without the shift.
    picture->SetSprite(
        Sprite::Find(Format("AtlasRoguelike/icon_skill_{0}", static_cast<int>(boon.PassiveSkillID()) + 1)));
    classIcon->SetSprite(
        Sprite::Find("AtlasItem/icon_class_" + Lower(std::string(EnumName(boon.PassiveSkillClass())))));
    rankText->node().SetActive(false);
    rarityText->SetTerm(rarityTerm);
    rarityText->node().SetActive(boon.Rarity() != BoonRarity::Normal);
    descriptionText->SetText(PassiveText(boon));
}

// _chosen changes at once, before any fade, so the window can count the chosen cards straight
// after the call.
void BoonCard::SetChosen(bool chosen, bool animate) {
    _chosen = chosen;
    // A fade still running from an earlier tap would otherwise finish later and compete with this
    // one.
    Tween::KillOf(*selection);
    if (!animate) {
        selection->SetColor(WithAlpha(selection->color(), 1));
        selection->node().SetActive(chosen);
        return;
    }
    // Switched on for both directions, since a fade-out needs the image active while it plays. The
    // callback then sets visibility from _chosen.
    selection->node().SetActive(true);
    FadeTo(*selection, chosen ? 1.f : 0.f, SelectionFadeSeconds).OnComplete({this, [this] {
                                                                                 selection->node().SetActive(_chosen);
                                                                             }});
}

// Shows the present rank alone, with no step from an older one.
void OwnedCommanderCard::Setup(const RoguelikeBattle& battle, CommanderID commander) {
    const int rank = battle.RankOf(commander);
    classIcon->SetSprite(
        Sprite::Find("AtlasItem/icon_class_" + Lower(std::string(EnumName(CommanderExts::ToClassID(commander))))));
    avatar->SetSprite(Sprite::Find(Format("AtlasSetting/avatar_icon_{0}", EnumName(commander))));
    rankFrame->SetSprite(Sprite::Find(Format("AtlasRoguelike/rank_frame_{0}", std::clamp(rank, 1, 8))));
    rankText->SetText(RankLine(0, rank));
}

void RoguelikeWindow::OnCreate() {
    Window::OnCreate();
    buttonReroll->onClick.Add(this, &RoguelikeWindow::OnReroll);
    buttonSelectAll->onClick.Add(this, &RoguelikeWindow::OnSelectAll);
    buttonSelectAllAds->onClick.Add(this, &RoguelikeWindow::OnSelectAllByAd);
    buttonAccept->onClick.Add(this, &RoguelikeWindow::OnAcceptExchange);
    buttonRefuse->onClick.Add(this, &RoguelikeWindow::OnRefuseExchange);
    buttonKeepStreak->onClick.Add(this, &RoguelikeWindow::OnKeepStreak);
    buttonCancelStreak->onClick.Add(this, &RoguelikeWindow::OnCancelStreak);
    buttonOwned->onClick.Add(this, &RoguelikeWindow::ShowOwnedUI);
    buttonShowOwned->onClick.Add(this, &RoguelikeWindow::ShowOwnedUI);
    buttonOwnedBack->onClick.Add(this, &RoguelikeWindow::HideOwnedUI);
    // Both values are read before any entrance has run, because DoAppearVFX overwrites the shade's
    // alpha and the grid's spacing and needs the originals as its targets.
    _shadeAlpha = boonsShade->color().a;
    _cardSpacing = boonsHolder->spacing();
}

// Releases the input block if the window is disabled in mid-entrance, when the callback that would
// lift it may not run.
void RoguelikeWindow::OnDisable() {
    BlockInput(false);
    Window::OnDisable();
}

// Sends a request just when the state changes, so repeated calls from the entrance, CloseOffers
// and OnDisable do not stack up. The flag also answers IsAppearing.
void RoguelikeWindow::BlockInput(bool block) {
    if (_blockingInput == block)
        return;
    _blockingInput = block;
    if (UIManager* ui = Shortcut::UI())
        ui->RequestBlockScreen(block);
}

// Pending callbacks from an earlier battle are dropped without being called. Rerolls are counted
// per battle, not per offer, and are 0 without a config.
void RoguelikeWindow::OnEnterBattle(RoguelikeBattle& battle) {
    _battle = &battle;
    boonsPanel->SetActive(false);
    exchangePanel->SetActive(false);
    winstreakPanel->SetActive(false);
    ownedPanel->SetActive(false);
    _onBoonChoosed = nullptr;
    _onExchangeChoosed = nullptr;
    _onAskWinstreakDone = nullptr;
    const GameConfig* config = Shortcut::Config();
    _rerollRemain = config ? config->Roguelike().MaxRerollTime() : 0;
}

// Stores the whole offer before ShowCards, which a reroll runs again with the same chest type,
// allowed count and callback.
void RoguelikeWindow::ShowBoons(std::vector<Boon> boons, int nBoonAllowedToChoose, OnBoonChoosed onBoonChoosed,
                                int chestType) {
    exchangePanel->SetActive(false);
    _chestType = chestType;
    _offer = std::move(boons);
    _nBoonAllowedToChoose = nBoonAllowedToChoose;
    _onBoonChoosed = std::move(onBoonChoosed);
    ShowCards();
}

void RoguelikeWindow::ShowCards() {
    const RoguelikeBattle* battle = _battle.get();
    if (!battle) {
        Log::Error("RoguelikeWindow | an offer before the battle was bound");
        return;
    }
    // The surplus is cut from _offer itself, not just left undrawn, so "select all" cannot hand
    // over boons the player did not see.
    if (static_cast<int>(_offer.size()) > MaxCards) {
        Log::Error("RoguelikeWindow | an offer of {0} boons; the first {1} show", static_cast<int>(_offer.size()),
                   MaxCards);
        _offer.erase(_offer.begin() + MaxCards, _offer.end());
    }
    // Read before the panel is switched on: a fresh offer darkens the shade, while a reroll on an
    // open panel leaves it as it is.
    const bool wasShowing = boonsPanel->activeSelf();
    boonsPanel->SetActive(true);
    for (size_t i = 0; i < cards.size(); ++i) {
        BoonCard& card = *cards[i];
        card.node().SetActive(i < _offer.size());
        if (i < _offer.size())
            card.Setup(*this, *battle, _offer[i]);
    }
    const int count = static_cast<int>(_offer.size());
    // The run's opening offer is recognised by its two counts alone; it takes precedence over the
    // take-all title.
    const bool firstOffer = count == Constant::Roguelike::StartWaveNumberBoonGenerate &&
                            _nBoonAllowedToChoose == Constant::Roguelike::FirstWaveCanChooseBoon;
    // When the player may take as many boons as are offered, say 3 of 3, there is nothing to
    // choose: "select all" appears and the reroll is hidden.
    const bool takeAll = count == _nBoonAllowedToChoose;
    buttonSelectAllAds->node().SetActive(firstOffer);
    buttonSelectAll->node().SetActive(takeAll);
    buttonOwned->node().SetActive(_nBoonAllowedToChoose == 1);
    boonsTitle->SetTerm(firstOffer ? "roguelike/boon_choose_title_start"
                        : takeAll  ? "roguelike/boon_choose_title_treasure"
                                   : "roguelike/boon_choose_title_perk");
    buttonReroll->node().SetActive(_rerollRemain > 0 && !takeAll);
    rerollRemainText->SetText(Format(TermHelper::Translate("ui/remaining"), _rerollRemain));
    chestImage->node().SetActive(_chestType >= 0);
    if (_chestType >= 0)
        chestImage->SetSprite(Sprite::Find(Format("AtlasRoguelike/chest_{0}", ChestName(_chestType))));
    Layout::Rebuild(*boonsPanel);
    DoAppearVFX(!wasShowing);
}

// The shade darkens, the cards close up from wide apart and each flies in a little after the one before; no tap
// reaches the screen until the last is in place.
void RoguelikeWindow::DoAppearVFX(bool includeBackground) {
    // Blocked before anything moves; the hold sequence at the end lifts it again.
    BlockInput(true);
    Tween::KillOf(*boonsShade);
    // Stops the hold of an earlier entrance, whose callback could otherwise release input while
    // the new cards are still flying.
    Tween::KillOf(*this);
    if (includeBackground) {
        boonsShade->SetColor(WithAlpha(boonsShade->color(), 0));
        FadeTo(*boonsShade, _shadeAlpha, ShadeFadeSeconds).SetEase(Ease::Linear);
    }
    Grid& holder = *boonsHolder;
    holder.SetSpacing(_cardSpacing * SpacingStart);
    Tween::To<Vec2>(
        &holder, [&holder] { return holder.spacing(); }, [&holder](Vec2 spacing) { holder.SetSpacing(spacing); },
        _cardSpacing, SpacingSettleSeconds)
        .SetEase(Ease::Linear)
        .SetUnscaled();
    const std::vector<BoonCard*> shown = Cards();
    // All flights start together and differ in length: three cards take 0.5, 0.75 and 1 second.
    // The hold lasts AppearSeconds(3), 1.25 seconds, so input returns after the last landing.
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->DoAppearVFX(AppearSeconds(i));
    TweenSequence hold(this);
    hold.AppendInterval(AppearSeconds(shown.size())).AppendCallback({this, [this] { BlockInput(false); }});
    hold.SetUnscaled();
}

// Grows the list by at most one card a call, so callers must count `index` up from 0 without gaps;
// an index past the size would read outside the list. A template without the card component
// throws, as there is nothing to return.
template <class Card>
Card& RoguelikeWindow::TakeCard(std::vector<Ref<Card>>& cards, size_t index, const char* templateKey, Node& holder) {
    if (index == cards.size()) {
        Node& made = Instantiate(templateKey, &holder);
        Card* card = made.GetComponentInChildren<Card>(true);
        if (!card)
            throw std::logic_error(std::string(templateKey) + " holds no card");
        cards.emplace_back(card);
    }
    Card& card = *cards[index];
    card.node().SetActive(true);
    return card;
}

void RoguelikeWindow::ShowOwnedUI() {
    const RoguelikeBattle* battle = _battle.get();
    if (!battle) {
        Log::Error("RoguelikeWindow | the owned list before the battle was bound");
        return;
    }
    ownedPanel->SetActive(true);
    // The lists keep their cards between visits. All are hidden first, and TakeCard switches back
    // on just those this run needs.
    for (const Ref<OwnedCommanderCard>& card : _ownedCommanderCards)
        card->node().SetActive(false);
    for (const Ref<BoonCard>& card : _ownedBoonCards)
        card->node().SetActive(false);
    const std::vector<TeamStatInput>& teams = battle->TeamsInBattle();
    for (size_t i = 0; i < teams.size(); ++i)
        TakeCard(_ownedCommanderCards, i, "ui/roguelike/OwnedCommander", *ownedTeams)
            .Setup(*battle, teams[i].commanderID);
    const std::vector<Boon>& boons = battle->BoonEffectCalculator().PassiveSkillBoons();
    for (size_t i = 0; i < boons.size(); ++i)
        TakeCard(_ownedBoonCards, i, "ui/roguelike/OwnedBoon", *ownedBoons).SetupInOwnedUI(*battle, boons[i]);
    // The counts are kept because the lists may be longer than what is shown: after a visit with 4
    // boons and then one with 2, the list still holds 4 cards.
    _ownedCommanderCount = teams.size();
    _ownedBoonCount = boons.size();
    // The empty note depends on passive boons alone; heroes in the team do not hide it.
    ownedNone->SetActive(boons.empty());
}

void RoguelikeWindow::HideOwnedUI() {
    ownedPanel->SetActive(false);
}

bool RoguelikeWindow::IsOwnedShown() const {
    return ownedPanel->activeSelf();
}

// Goes by the stored count, so it still returns the cards of the last ShowOwnedUI after the panel
// is hidden.
std::vector<OwnedCommanderCard*> RoguelikeWindow::OwnedCommanders() const {
    std::vector<OwnedCommanderCard*> shown;
    for (size_t i = 0; i < _ownedCommanderCount && i < _ownedCommanderCards.size(); ++i)
        shown.push_back(_ownedCommanderCards[i].get());
    return shown;
}

std::vector<BoonCard*> RoguelikeWindow::OwnedBoons() const {
    std::vector<BoonCard*> shown;
    for (size_t i = 0; i < _ownedBoonCount && i < _ownedBoonCards.size(); ++i)
        shown.push_back(_ownedBoonCards[i].get());
    return shown;
}

std::vector<BoonCard*> RoguelikeWindow::Cards() const {
    std::vector<BoonCard*> shown;
    // ShowCards switches on a run of cards from the front, so this order matches _offer. The size
    // test also yields nothing before the first offer, even if the cards start out active.
    for (const Ref<BoonCard>& card : cards)
        if (card->node().activeSelf() && shown.size() < _offer.size())
            shown.push_back(card.get());
    return shown;
}

bool RoguelikeWindow::IsOfferShown() const {
    return boonsPanel->activeSelf();
}

bool RoguelikeWindow::IsExchangeShown() const {
    return exchangePanel->activeSelf();
}

void RoguelikeWindow::OnCardPressed(BoonCard& card) {
    if (!IsOfferShown())
        return;
    // A second tap takes the choice back, which can never complete an offer, hence the early
    // return below.
    card.SetChosen(!card.IsChosen());
    if (!card.IsChosen())
        return;
    std::vector<Boon> chosen;
    for (const BoonCard* shown : Cards())
        if (shown->IsChosen())
            chosen.push_back(shown->boon());
    // With 2 allowed, the first tap leaves 1 chosen and waits; the second reaches 2 and answers at
    // once, without a confirm button. The boons go out in card order, not in the order tapped.
    if (static_cast<int>(chosen.size()) >= _nBoonAllowedToChoose)
        ChooseDone(std::move(chosen));
}

// Hands over the whole offer without regard to the allowed count, which is what lets the ad button
// take everything from the opening offer.
void RoguelikeWindow::OnSelectAll() {
    if (IsOfferShown())
        ChooseDone(_offer);
}

void RoguelikeWindow::OnSelectAllByAd() {
    const Ref<RoguelikeWindow> self(this);
    GameUtils::ShowAds(AdsType::RoguelikeSelectAll, [self] {
        if (RoguelikeWindow* window = self.get())
            window->OnSelectAll();
    });
}

void RoguelikeWindow::OnReroll() {
    if (_rerollRemain <= 0 || !IsOfferShown())
        return;
    const Ref<RoguelikeWindow> self(this);
    GameUtils::ShowAds(AdsType::RoguelikeReroll, [self] {
        RoguelikeWindow* window = self.get();
        const RoguelikeBattle* battle = window ? window->_battle.get() : nullptr;
        // Checked again because the offer may have closed while the ad played; in that case no
        // reroll is spent.
        if (!battle || !window->IsOfferShown() || window->_rerollRemain <= 0)
            return;
        // Lowered before ShowCards, which prints the remaining count and hides the button at 0.
        --window->_rerollRemain;
        window->_offer = battle->Reroll();
        window->ShowCards();
    });
}

void RoguelikeWindow::ChooseDone(std::vector<Boon> boons) {
    // The answer first, then the panel goes: the run takes it up on a later frame.
    OnBoonChoosed answer = std::exchange(_onBoonChoosed, nullptr);
    // The callback is taken out before it is called, so a second press finds nothing to answer. It
    // must not open the next offer itself, since the panel is hidden right after it returns.
    if (answer)
        answer(std::move(boons));
    boonsPanel->SetActive(false);
}

// One id picks the icon, the text and the two stats put into it, so all three sets must use the
// same numbering. Without a config the stats read 0.
void RoguelikeWindow::ShowExchange(int exchangeID, OnExchangeChoosed onChoosed) {
    boonsPanel->SetActive(false);
    _onExchangeChoosed = std::move(onChoosed);
    const GameConfig* config = Shortcut::Config();
    const RoguelikeSkillStatCSV* stats = config ? &config->Roguelike().ExchangeStatCSV() : nullptr;
    exchangeImage->SetSprite(Sprite::Find(Format("AtlasRoguelike/icon_exchange_{0}", exchangeID)));
    exchangeText->SetText(FormatBoonText(TermHelper::Translate(Format("roguelike/exchange_{0}", exchangeID)),
                                         stats ? stats->GetStat(exchangeID, 0) : 0.f,
                                         stats ? stats->GetStat(exchangeID, 1) : 0.f));
    exchangePanel->SetActive(true);
}

void RoguelikeWindow::DecideExchange(bool accepted) {
    // Same order as ChooseDone: the answer goes out once, then the panel hides.
    OnExchangeChoosed answer = std::exchange(_onExchangeChoosed, nullptr);
    if (answer)
        answer(accepted);
    exchangePanel->SetActive(false);
}

// The callbacks are dropped, not called, so whoever asked gets no answer. The win streak question
// is left alone.
void RoguelikeWindow::CloseOffers() {
    BlockInput(false);
    _onBoonChoosed = nullptr;
    _onExchangeChoosed = nullptr;
    boonsPanel->SetActive(false);
    exchangePanel->SetActive(false);
    ownedPanel->SetActive(false);
}

void RoguelikeWindow::ShowAskWinstreakUI(std::function<void(bool keep)> onAskDone) {
    CloseOffers();
    _onAskWinstreakDone = std::move(onAskDone);
    ProgressData* data = Progress::data();
    winstreakText->SetText(
        Format(TermHelper::Translate("roguelike/keep_streak_text"), data ? data->Roguelike().WinStreak() : 0));
    winstreakPanel->SetActive(true);
    // Remembers whether this question was what switched the pause on. If the battle was already
    // paused, the flag is false and that pause survives the answer.
    _pauseByMe = Shared<TimescaleService>().TurnAffectOnIfOff(TimescaleService::AffectID::Pause);
}

// Unlike ChooseDone, the panel is closed and the pause released before the callback runs, so the
// callback meets a window that has finished with the question.
void RoguelikeWindow::AnswerWinstreak(bool keep) {
    winstreakPanel->SetActive(false);
    if (std::exchange(_pauseByMe, false))
        Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, false);
    if (auto answer = std::exchange(_onAskWinstreakDone, nullptr))
        answer(keep);
}

bool RoguelikeWindow::IsAskingWinstreak() const {
    return winstreakPanel->activeSelf();
}

void RoguelikeWindow::OnKeepStreak() {
    if (!IsAskingWinstreak())
        return;
    const Ref<RoguelikeWindow> self(this);
    GameUtils::ShowAds(AdsType::RoguelikeKeepWinStreak, [self] {
        RoguelikeWindow* window = self.get();
        // The question may have been answered or the window destroyed during the ad; without this
        // test a late return could hide the panel and answer again.
        if (window && window->IsAskingWinstreak())
            window->AnswerWinstreak(true);
    });
}

// Ignored when no question is open, so a repeated press does nothing.
void RoguelikeWindow::OnCancelStreak() {
    if (IsAskingWinstreak())
        AnswerWinstreak(false);
}

} // namespace ostrabay::Roguelike
