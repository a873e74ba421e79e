// The roguelike overlay over the battle window: the boon offer with its cards, the exchange offer and the list of
// what the run owns. The run controller asks it to show an offer and waits for the answer it calls back with; it
// shows and returns, and the rules of what is offered and what a choice does stay with the controller.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "roguelike/boons/Boon.h"
#include "ui/window/Window.h"

#include <functional>
#include <vector>

namespace ostrabay {

class Button;
class Grid;
class Image;
class Label;
class Node;
class RectTransform;

namespace Roguelike {

class RoguelikeBattle;
class RoguelikeWindow;

// One card of an offer: a commander who joins or climbs, or a passive boon for a class.
class BoonCard : public Component {
public:
    void Setup(RoguelikeWindow& window, const RoguelikeBattle& battle, const Boon& boon);
    // The same picture on the owned list, where a boon is held and cannot be chosen: no rarity label, no answer to a
    // tap.
    void SetupInOwnedUI(const RoguelikeBattle& battle, const Boon& boon);
    // The card flies up into its place in `duration` seconds; then its rays light, and its rarity fades in.
    void DoAppearVFX(float duration);
    // The gold frame fades in or out; `animate` false sets it at once.
    void SetChosen(bool chosen, bool animate = true);
    bool IsChosen() const { return _chosen; }
    const Boon& boon() const { return _boon; }
    // The rarity whose rays shine behind the card; Normal when none do.
    BoonRarity ShownEffect() const;

    // Ink colour of a boon rarity's label: white, yellow and red.
    static Color RarityColor(BoonRarity rarity);

    Ref<Button> button;
    // What flies in: everything the card shows, within the button that keeps its place in the layout.
    Ref<RectTransform> body;
    Ref<Image> frame;
    Ref<Image> picture;
    Ref<Image> classIcon;
    Ref<Image> selection;
    Ref<Label> rarityText;
    Ref<Label> rankText;
    Ref<Label> descriptionText;
    Ref<Image> effectGreat;
    Ref<Image> effectJackpot;

    FIELDS(BoonCard, button, body, frame, picture, classIcon, selection, rarityText, rankText, descriptionText,
           effectGreat, effectJackpot)

private:
    void OnCreate() override;
    void Show(const RoguelikeBattle& battle, const Boon& boon);
    void ShowEffects(bool shown);

    Ref<RoguelikeWindow> _window;
    Boon _boon{CommanderID{}, BoonRarity::Normal};
    bool _chosen = false;
};

// One hero of the run on the owned list: its face in its rank frame, its class and its run rank.
class OwnedCommanderCard : public Component {
public:
    void Setup(const RoguelikeBattle& battle, CommanderID commander);

    Ref<Image> classIcon;
    Ref<Image> avatar;
    Ref<Image> rankFrame;
    Ref<Label> rankText;

    FIELDS(OwnedCommanderCard, classIcon, avatar, rankFrame, rankText)
};

class RoguelikeWindow : public Window {
public:
    using OnBoonChoosed = std::function<void(std::vector<Boon>)>;
    using OnExchangeChoosed = std::function<void(bool accepted)>;

    // Once a battle: binds the run, hides every panel and gives back the rerolls.
    void OnEnterBattle(RoguelikeBattle& battle);
    // Shows an offer, from a chest of that type (-1: none); `onBoonChoosed` gets the boons taken once the choice is
    // complete, and the panel then hides.
    void ShowBoons(std::vector<Boon> boons, int nBoonAllowedToChoose, OnBoonChoosed onBoonChoosed, int chestType = -1);
    // Shows an exchange; `onChoosed` gets the answer, and the panel then hides.
    void ShowExchange(int exchangeID, OnExchangeChoosed onChoosed);
    // The battle is over or being left: the open offers close unanswered.
    void CloseOffers();
    // Asks whether to keep the win streak for a video; `onAskDone` gets true once one was watched, false on cancel.
    // Without a video the prompt stays open.
    void ShowAskWinstreakUI(std::function<void(bool keep)> onAskDone);
    void OnKeepStreak();
    void OnCancelStreak();
    bool IsAskingWinstreak() const;
    // Shows what the run holds over whatever is open: its heroes in the order they joined, and every passive boon
    // taken, in pick order.
    void ShowOwnedUI();
    void HideOwnedUI();
    bool IsOwnedShown() const;
    // The cards of the owned list on show: heroes, then boons.
    std::vector<OwnedCommanderCard*> OwnedCommanders() const;
    std::vector<BoonCard*> OwnedBoons() const;

    // A card was tapped: it is chosen, or no longer; the choice completes with the last pick.
    void OnCardPressed(BoonCard& card);
    void OnSelectAll();
    void OnSelectAllByAd();
    void OnReroll();
    void OnAcceptExchange() { DecideExchange(true); }
    void OnRefuseExchange() { DecideExchange(false); }

    bool IsOfferShown() const;
    bool IsExchangeShown() const;
    int RerollRemain() const { return _rerollRemain; }
    int ChoiceCount() const { return _nBoonAllowedToChoose; }
    const std::vector<Boon>& Offer() const { return _offer; }
    // The cards on show, in offer order.
    std::vector<BoonCard*> Cards() const;

    static constexpr int MaxCards = 5;
    // How long an offer of `cards` takes to fly in, with the screen's input held off.
    static float AppearSeconds(size_t cards) { return 0.5f + 0.25f * static_cast<float>(cards); }
    bool IsAppearing() const { return _blockingInput; }

    Ref<Node> boonsPanel;
    Ref<Image> boonsShade;
    Ref<Grid> boonsHolder;
    Ref<Label> boonsTitle;
    std::vector<Ref<BoonCard>> cards;
    Ref<Button> buttonReroll;
    Ref<Label> rerollRemainText;
    Ref<Button> buttonSelectAll;
    Ref<Button> buttonSelectAllAds;
    Ref<Image> chestImage;
    Ref<Node> exchangePanel;
    Ref<Image> exchangeImage;
    Ref<Label> exchangeText;
    Ref<Button> buttonAccept;
    Ref<Button> buttonRefuse;
    Ref<Node> winstreakPanel;
    Ref<Label> winstreakText;
    Ref<Button> buttonKeepStreak;
    Ref<Button> buttonCancelStreak;
    Ref<Button> buttonOwned;
    Ref<Button> buttonShowOwned;
    Ref<Node> ownedPanel;
    Ref<Node> ownedTeams;
    Ref<Node> ownedBoons;
    Ref<Node> ownedNone;
    Ref<Button> buttonOwnedBack;

    FIELDS(RoguelikeWindow, boonsPanel, boonsShade, boonsHolder, boonsTitle, cards, buttonReroll, rerollRemainText,
           buttonSelectAll, buttonSelectAllAds, chestImage, exchangePanel, exchangeImage, exchangeText, buttonAccept,
           buttonRefuse, winstreakPanel, winstreakText, buttonKeepStreak, buttonCancelStreak, buttonOwned,
           buttonShowOwned, ownedPanel, ownedTeams, ownedBoons, ownedNone, buttonOwnedBack)

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void ShowCards();
    void DoAppearVFX(bool includeBackground);
    void BlockInput(bool block);
    void ChooseDone(std::vector<Boon> boons);
    void DecideExchange(bool accepted);
    void AnswerWinstreak(bool keep);
    // The first idle card of a list, or a new one from its template under `holder`.
    template <class Card>
    Card& TakeCard(std::vector<Ref<Card>>& cards, size_t index, const char* templateKey, Node& holder);

    Ref<RoguelikeBattle> _battle;
    std::vector<Boon> _offer;
    int _nBoonAllowedToChoose = 1;
    int _chestType = -1;
    int _rerollRemain = 0;
    OnBoonChoosed _onBoonChoosed;
    OnExchangeChoosed _onExchangeChoosed;
    std::function<void(bool)> _onAskWinstreakDone;
    bool _pauseByMe = false; // The question holds the battle still.
    bool _blockingInput = false;
    float _shadeAlpha = 0;
    Vec2 _cardSpacing{0, 0};
    std::vector<Ref<OwnedCommanderCard>> _ownedCommanderCards;
    std::vector<Ref<BoonCard>> _ownedBoonCards;
    size_t _ownedCommanderCount = 0;
    size_t _ownedBoonCount = 0;
};

} // namespace Roguelike

} // namespace ostrabay
