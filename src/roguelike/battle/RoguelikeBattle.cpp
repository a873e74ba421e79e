/*
 * Runs a roguelike floor on top of the ordinary battle, from loading it to paying its reward.
 * `LoadRoguelikeBattle` prepares the pool of commanders, `OnEnterBattle` resets the generators and
 * calculators, and `OnStartWave` holds the boats while the player settles last wave's chest and
 * picks boons. Picked boons become new teams, higher ranks or skill effects, which the combat
 * queries near the end read back. The flows wait on the player, so they carry a cancel token that
 * a new wave or leaving the battle renews.
 */
#include "roguelike/battle/RoguelikeBattle.h"

#include "battle/field/BattleInfo.h"
#include "battle/field/Battlefield.h"
#include "battle/island/Island.h"
#include "data/Constant.h"
#include "data/commanders/CommanderExts.h"
#include "data/config/GameConfig.h"
#include "data/levels/WavesConfigV2.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "foundation/collections/RandomChoice.h"
#include "roguelike/config/RoguelikeConfig.h"
#include "roguelike/menu/RoguelikeMenuLink.h"
#include "roguelike/run/RunRules.h"
#include "roguelike/window/RoguelikeWindow.h"
#include "services/analytics/AnalyticName.h"
#include "state/flow/GameManager.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "troops/stats/TeamsStatV2.h"
#include "troops/troop/Defender.h"
#include "ui/manager/UIManager.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace ostrabay::Roguelike {

REGISTER_COMPONENT(RoguelikeBattle);

namespace {

// Null while no game config is there; callers then fall back to zero or to an empty result.
const RoguelikeConfig* Config() {
    const GameConfig* config = Shortcut::Config();
    return config ? &config->Roguelike() : nullptr;
}

RoguelikeProgress* Record() {
    ProgressData* data = Progress::data();
    return data ? &data->Roguelike() : nullptr;
}

// Floor 1 stands in when there is no progress record.
int Floor() {
    const RoguelikeProgress* record = Record();
    return record ? record->ThFloor() : 1;
}

float FloorBonus(CommanderID commanderID) {
    const RoguelikeConfig* config = Config();
    return config ? config->FloorDamageBonus(CommanderExts::ToClassID(commanderID), Floor()) : 0.f;
}

bool BoostOn() {
    const RoguelikeProgress* record = Record();
    return record && record->IsActiveBuffDamage();
}

// Blocks the screen's taps for as long as it lives: a flow cut off midway gives them back too.
class ScreenBlock {
public:
    ScreenBlock() { Set(true); }
    // A copy would lift the block a second time when destroyed, so copying is ruled out.
    ScreenBlock(const ScreenBlock&) = delete;
    ScreenBlock& operator=(const ScreenBlock&) = delete;
    ~ScreenBlock() { Set(false); }

private:
    static void Set(bool block) {
        if (UIManager* ui = Shortcut::UI())
            ui->RequestBlockScreen(block);
    }
};

} // namespace

// Fills the shared link through which the menu reaches this code. The functions capture nothing
// and look up the config or the battle at each call, so they hold no pointer that could go stale.
void RoguelikeBattle::OnCreate() {
    RoguelikeMenuLink& menu = Shared<RoguelikeMenuLink>();
    menu.waveCount = [](int floor) {
        const RoguelikeConfig* config = Config();
        return config ? config->WaveConfig().FloorWaveQuantityCSV().GetWaveCount(floor) : 0;
    };
    menu.houseHPBonus = [](int winStreak) {
        const RoguelikeConfig* config = Config();
        return config ? config->GetWinstreakBonusHouseHP(winStreak) : 0.f;
    };
    menu.floorClassDamage = [](DefenderClassID classID, int floor) {
        const RoguelikeConfig* config = Config();
        return config ? config->FloorDamageBonus(classID, floor) : 0.f;
    };
    menu.startFloor = [](std::vector<CommanderID> commanders) {
        if (RoguelikeBattle* run = Shortcut::RoguelikeBattle())
            run->LoadRoguelikeBattle(std::move(commanders));
    };
}

// Empties the shared link, so the menu finds no functions there once this component is gone.
void RoguelikeBattle::OnDestroy() {
    Shared<RoguelikeMenuLink>() = {};
    ForgetTeams();
}

RoguelikeBattleLink& RoguelikeBattle::Link() {
    return Shared<RoguelikeBattleLink>();
}

// Every check comes before the first change: a refused load returns false and leaves the pool and
// the teams as they were.
bool RoguelikeBattle::LoadRoguelikeBattle(std::vector<CommanderID> choosedCommanderIDs) {
    ProgressData* data = Progress::data();
    const GameConfig* config = Shortcut::Config();
    GameManager* game = GameManager::Ins();
    Battlefield* battlefield = Shortcut::Battlefield();
    if (!data || !config || !game || !battlefield) {
        Log::Error("RoguelikeBattle | no game to load the floor into");
        return false;
    }
    if (!game->CanChangeScene()) {
        Log::Error("RoguelikeBattle | LoadRoguelikeBattle refused: another scene change is running");
        return false;
    }
    if (!config->Roguelike().WaveConfig().CanMakeFloor(data->Roguelike().ThFloor())) {
        Log::Error("RoguelikeBattle | floor {0} cannot be made; it does not start", data->Roguelike().ThFloor());
        return false;
    }
    _commanderPools = std::move(choosedCommanderIDs);
    // Tops up a short pool with random commanders that are Common or Epic, not owned and not
    // already chosen. If too few qualify, the pool simply stays smaller.
    if (static_cast<int>(_commanderPools.size()) < NUMBER_COMMANDER_IN_POOL) {
        std::vector<CommanderID> strangers;
        for (const CommanderID commander : EnumValues<CommanderID>()) {
            const HeroRarityID rarity = CommanderExts::ToRarityID(commander);
            if ((rarity == HeroRarityID::Common || rarity == HeroRarityID::Epic) &&
                !data->formation().IsOwnedThisCommander(commander) &&
                std::ranges::find(_commanderPools, commander) == _commanderPools.end())
                strangers.push_back(commander);
        }
        NovikExtensions::NVShuffle(strangers);
        // Cannot wrap below zero, since the pool was just found to be smaller than the target.
        const size_t missing = static_cast<size_t>(NUMBER_COMMANDER_IN_POOL) - _commanderPools.size();
        strangers.resize(std::min(strangers.size(), missing));
        _commanderPools.insert(_commanderPools.end(), strangers.begin(), strangers.end());
    }
    ForgetTeams();
    battlefield->SetBattleInfo(BattleInfo::CreateRoguelikeBattle(config->Levels(), *data, -1));
    // No team is passed in: commanders join during the battle, through boons.
    game->LoadBattleFromHome(std::vector<ProgressTeam*>());
    return true;
}

// Starts with the clean-up of leaving, so that a flow still waiting from an earlier battle is
// ended before the tally, the teams and the generators are reset.
void RoguelikeBattle::OnEnterBattle() {
    OnBattleLeft();
    _paid = false;
    _tally = {};
    ForgetTeams();
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(WindowID::Roguelike);
    if (RoguelikeWindow* window = Window())
        window->OnEnterBattle(*this);
    else
        Log::Error("RoguelikeBattle | window {0} is no roguelike window; no offer can be shown", WindowID::Roguelike);
    _boonGenerator.OnEnterBattle();
    const RoguelikeConfig* config = Config();
    const RoguelikeBattleLink& link = Link();
    const RoguelikeSkillStatCSV noStats;
    _boonEffectCalculator.OnEnterBattle(config ? config->SkillStatCSV() : noStats,
                                        {.defenders = link.defenders, .livingTeams = link.livingTeams});
    _exchangeEffectCalculator.OnEnterBattle(config ? config->ExchangeStatCSV() : noStats,
                                            {.waveIndex = link.waveIndex, .hitHouse = link.hitMainHouse});
    // Must follow the exchange calculator's `OnEnterBattle` above, which gives it the table this
    // cost is read from.
    const float houseCost = _exchangeEffectCalculator.GetStat(ExchangeID::Sub_HP_House, 0);
    _chestGenerator.OnEnterBattle(
        config ? config->ChestConfig() : RoguelikeChestConfig(), houseCost,
        {.generate =
             [this](int nBoon, std::optional<BoonPassiveSkilRarity> skillRarity) {
                 // Config and field are looked up each time a chest is filled, so the offer
                 // reflects the commanders and ranks of that moment. With a rarity given, the
                 // chest holds skill boons only; without one, a mix.
                 const RoguelikeConfig* config = Config();
                 if (!config)
                     return std::vector<Boon>();
                 return skillRarity
                            ? _boonGenerator.GenerateSkillBoons(config->BoonConfig(), Field(), nBoon, *skillRarity)
                            : _boonGenerator.GenerateMixBoons(config->BoonConfig(), Field(), nBoon);
             },
         .isBattling = link.isBattling,
         .mainHouseHealth = link.mainHouseHealth,
         .showMarker = link.showChest,
         .hideMarker = link.hideChest});
    if (RoguelikeProgress* record = Record())
        record->OnStartGame();
}

// Undoes by hand what a wave flow does at its end. A flow cancelled while waiting never reaches
// its own last lines, so without these resets the battle would still count as waiting and the
// boats would stay paused.
void RoguelikeBattle::OnBattleLeft() {
    _waveCancel.Renew();
    _waiting = false;
    _startingWave = -1;
    if (RoguelikeWindow* window = Window())
        window->CloseOffers();
    if (const auto& pause = Link().pauseBoats)
        pause(false);
}

void RoguelikeBattle::OnBattleCleared() {
    ForgetTeams();
}

// The runtime stats are kept outside this class under the team's id, so they are released before
// the list that holds the ids is cleared.
void RoguelikeBattle::ForgetTeams() {
    for (const TeamStatInput& team : _teamsInBattle)
        TeamsStatV2::Forget(team.teamID);
    _teamsInBattle.clear();
}

std::vector<BaseItem> RoguelikeBattle::RecordWin(int wavesCleared) {
    RoguelikeProgress* record = Record();
    const GameConfig* config = Shortcut::Config();
    // `_paid` is set only when the record and the config exist. The first such call pays; later
    // ones in the same battle return nothing.
    if (!record || !config || std::exchange(_paid, true))
        return {};
    // Worked out before `OnWin` below, so the reward belongs to the floor just played.
    const std::vector<BaseItem> rewards = RunReward(config->Rougelike(), record->ThFloor(), wavesCleared);
    std::vector<BaseItem> granted = GameUtils::EarnData(rewards, std::string(AnalyticConstant::RougelikeBattle), false);
    record->OnWin();
    return granted;
}

// Goes home at once when there is no win streak to lose. With a streak, the player is asked
// whether to keep it; without a window to ask in, it counts as not kept. `goHome` then runs after
// the loss is recorded.
void RoguelikeBattle::LeaveFloor(std::function<void()> goHome) {
    RoguelikeProgress* record = Record();
    RoguelikeWindow* window = Window();
    if (!record || record->WinStreak() <= 0) {
        goHome();
        return;
    }
    if (!window) {
        record->OnLose(false);
        goHome();
        return;
    }
    // The question stands on the overlay, beneath the end and pause windows: whichever is open gives way.
    if (UIManager* ui = Shortcut::UI())
        for (const WindowID above : {WindowID::Lose, WindowID::Pause})
            if (const ostrabay::Window* open = ui->GetWindow(above); open && open->IsOpen())
                ui->RequestHideWindow(above);
    // The record is looked up again when the answer comes, as the progress data may have changed
    // while the question stood.
    window->ShowAskWinstreakUI([goHome = std::move(goHome)](bool keep) {
        if (RoguelikeProgress* live = Record())
            live->OnLose(keep);
        goHome();
    });
}

// The order matters: fallen defenders are revived, giants get their size back, last wave's chest
// is settled, new boons are offered, and only then are the generator and the calculators told of
// the new wave and the boats released.
Task<> RoguelikeBattle::OnStartWave(int iWave) {
    // Before anything can wait: the wave's boats must not set off meanwhile.
    if (const auto& pause = Link().pauseBoats)
        pause(true);
    // Ends a flow still running for an earlier wave. The token is taken afterwards, so it belongs
    // to this wave.
    _waveCancel.Renew();
    const CancelToken cancel = _waveCancel.token();
    _startingWave = iWave;
    // Keeps the component alive across the waits below, during which its other owners may let go
    // of it.
    const Ref<RoguelikeBattle> self(this);
    if (!_teamsInBattle.empty())
        if (const auto& revive = Link().reviveDefenseSide)
            co_await revive().WithCancel(cancel);
    self->RestoreGiants();
    co_await self->ShowLastWaveChest(self->_chestGenerator.GetLastWaveChest(), cancel);
    // The larger choice is for the very first offer of the battle. Wave 0 started again after
    // boons have been generated gets the usual single pick.
    const int nBoon =
        iWave == 0 && _boonGenerator.GenerateTime() == 0 ? Constant::Roguelike::FirstWaveCanChooseBoon : 1;
    co_await self->ShowBoonsOnStartWave(nBoon, cancel);
    const WavesConfigV2* waves = Link().waves ? Link().waves() : nullptr;
    const int count = waves ? static_cast<int>(waves->Waves().size()) : 0;
    // Waves count from 0: of 10 waves, number 9 is the last, since 9 + 1 >= 10. A number past the
    // end, or a missing list, passes a null wave and still counts as the last.
    self->_chestGenerator.OnStartWave(iWave, iWave < count ? &waves->Waves()[static_cast<size_t>(iWave)] : nullptr,
                                      iWave + 1 >= count);
    self->_boonEffectCalculator.OnStartWave(iWave);
    // Checked after the offers, because the boost may have started or run out while the player was
    // choosing.
    self->CheckAndRecalculateAttackBoostPack();
    self->_startingWave = -1;
    if (const auto& pause = Link().pauseBoats)
        pause(false);
}

// Settles what the last wave earned: first the bargain, if there is one, then the chest. An
// accepted bargain takes effect before the chest opens.
Task<> RoguelikeBattle::ShowLastWaveChest(RoguelikeChestGenerator::LastWave earned, CancelToken cancel) {
    if (earned.hasExchange) {
        ++_tally.exchangesOffered;
        // Refusing the bargain forfeits the chest that came with it.
        if (!co_await AskExchange(earned.exchangeID, cancel))
            co_return;
        ++_tally.exchangesAccepted;
        _exchangeEffectCalculator.ApplyExchange(earned.exchangeID);
    }
    if (!earned.chest)
        co_return;
    RoguelikeChest chest = std::move(*earned.chest);
    ++_tally.chestOffers[static_cast<int>(chest.type)];
    std::vector<Boon> chosen = co_await AskBoons(std::move(chest.boons), chest.nBoonCanChoose, cancel, chest.type);
    co_await ApplyBoons(std::move(chosen), cancel);
}

Task<bool> RoguelikeBattle::AskExchange(ExchangeID exchangeID, CancelToken cancel) {
    RoguelikeWindow* window = Window();
    if (!window) {
        Log::Error("RoguelikeBattle | no window to offer exchange {0}; it is refused", exchangeID);
        co_return false;
    }
    // Shared between the callback and the wait. The window may hold the callback after this flow
    // was cancelled; a late answer then still writes to live memory and touches nothing of the
    // battle.
    auto answer = std::make_shared<std::optional<bool>>();
    _waiting = true;
    window->ShowExchange(static_cast<int>(exchangeID), [answer](bool accepted) { *answer = accepted; });
    co_await WaitUntil([answer] { return answer->has_value(); }, cancel);
    _waiting = false;
    // The first star follows the shared pointer, the second opens the optional, which the wait
    // above has seen filled.
    co_return **answer;
}

Task<> RoguelikeBattle::ShowBoonsOnStartWave(int nBoonAllowedToChoose, CancelToken cancel) {
    const RoguelikeConfig* config = Config();
    if (!config)
        co_return;
    std::vector<Boon> offer = _boonGenerator.GenerateMixBoons(config->BoonConfig(), Field(),
                                                              Constant::Roguelike::StartWaveNumberBoonGenerate);
    ++_tally.waveOffers;
    std::vector<Boon> chosen = co_await AskBoons(std::move(offer), nBoonAllowedToChoose, cancel);
    co_await ApplyBoons(std::move(chosen), cancel);
}

// Offers the boons and waits for the choice. Without a window nothing is chosen, and the wave goes
// on with an empty list.
Task<std::vector<Boon>> RoguelikeBattle::AskBoons(std::vector<Boon> boons, int nBoonAllowedToChoose, CancelToken cancel,
                                                  std::optional<RoguelikeChest::Type> chest) {
    RoguelikeWindow* window = Window();
    if (!window) {
        Log::Error("RoguelikeBattle | no window to offer {0} boons; none is taken", static_cast<int>(boons.size()));
        co_return std::vector<Boon>();
    }
    auto answer = std::make_shared<std::optional<std::vector<Boon>>>();
    _waiting = true;
    // The chest's type goes along as a number; -1 marks an offer that comes from no chest.
    window->ShowBoons(
        std::move(boons), nBoonAllowedToChoose, [answer](std::vector<Boon> chosen) { *answer = std::move(chosen); },
        chest ? static_cast<int>(*chest) : -1);
    // A frame at a time: the window calls back before it hides its panel, and the next offer must come after that.
    co_await WaitUntil([answer] { return answer->has_value(); }, cancel);
    _waiting = false;
    co_return std::move(**answer);
}

Task<> RoguelikeBattle::ApplyBoons(std::vector<Boon> boons, CancelToken cancel) {
    // The generator hears of the whole choice first, before any boon changes ranks or teams.
    _boonGenerator.OnApplyBoons(boons);
    std::vector<Boon> newHeroes;
    for (const Boon& boon : boons) {
        if (boon.Type() == BoonType::Commander) {
            // A commander already fighting gains rank at once. New ones are gathered and deployed
            // together after the loop, so skill boons in the same choice are in force before the
            // first deployment is waited for.
            if (IsCommanderInBattle(boon.CommanderID()))
                UpgradeCommanderInBattle(boon);
            else
                newHeroes.push_back(boon);
        } else {
            _boonEffectCalculator.ApplyBoon(boon);
        }
    }
    if (!newHeroes.empty())
        co_await DeployNewHeros(std::move(newHeroes), cancel);
}

Task<> RoguelikeBattle::DeployNewHeros(std::vector<Boon> newHeroBoons, CancelToken cancel) {
    // Held until the last hero has landed, and released as well if the flow is cancelled during a
    // deployment.
    const ScreenBlock block;
    for (const Boon& boon : newHeroBoons) {
        // Taken before the team joins the list, so the commander counts as new and its rank comes
        // from the rarity alone.
        const int rank = GetNewRankIfApplyBoon(boon.CommanderID(), boon.Rarity());
        const auto [team, stat] =
            TeamsStatV2::CreateRoguelikeTemporaryTeam(boon.CommanderID(), rank, FloorBonus(boon.CommanderID()));
        if (const auto& deploy = Link().deployTeam)
            co_await deploy(team).WithCancel(cancel);
        // From here on the commander counts as in battle: later boons for it raise its rank
        // instead of deploying it.
        _teamsInBattle.push_back(team);
        std::erase(_commanderPools, boon.CommanderID());
        // Compares with >= because the rank of a newcomer is not capped.
        if (rank >= Constant::Roguelike::CommanderMaxRank)
            if (const auto& giant = Link().makeGiant; giant && Config()) {
                giant(team.teamID, Config()->MaxRankScale(), true);
                ++_tally.giants;
            }
    }
}

void RoguelikeBattle::UpgradeCommanderInBattle(const Boon& boon) {
    const TeamStatInput* team = GetCommanderInBallte(boon.CommanderID());
    TeamStatV2* stat = team ? TeamsStatV2::GetRuntimeStat(team->teamID) : nullptr;
    if (!stat)
        return;
    const int rank =
        std::min(GetNewRankIfApplyBoon(boon.CommanderID(), boon.Rarity()), Constant::Roguelike::CommanderMaxRank);
    // Sets rank, floor bonus and boost in one call, so the two that the boon does not change are
    // passed in afresh.
    stat->SetRoguelikeCommanderInfo(rank, FloorBonus(boon.CommanderID()), BoostOn());
    if (rank == Constant::Roguelike::CommanderMaxRank)
        if (const auto& giant = Link().makeGiant; giant && Config()) {
            giant(team->teamID, Config()->MaxRankScale(), true);
            ++_tally.giants;
        }
}

// Gives top-rank commanders their size again at the start of a wave. The last argument is false
// here and true where the rank has just been reached; the giants tally is left alone.
void RoguelikeBattle::RestoreGiants() const {
    const auto& giant = Link().makeGiant;
    if (!giant || !Config())
        return;
    for (const TeamStatInput& team : _teamsInBattle)
        if (RankOf(team.commanderID) >= Constant::Roguelike::CommanderMaxRank)
            giant(team.teamID, Config()->MaxRankScale(), false);
}

// Touches only the teams whose boost differs from the current state, and hands their own rank and
// floor bonus back unchanged.
void RoguelikeBattle::CheckAndRecalculateAttackBoostPack() {
    const bool boost = BoostOn();
    for (const TeamStatInput& team : _teamsInBattle)
        if (TeamStatV2* stat = TeamsStatV2::GetRuntimeStat(team.teamID);
            stat && stat->RoguelikeAttackBoostPack() != boost)
            stat->SetRoguelikeCommanderInfo(stat->RoguelikeCommanderRank(), stat->RoguelikeFloorClassDamageBonus(),
                                            boost);
}

void RoguelikeBattle::OnTroopDie(Troop& troop) {
    _chestGenerator.OnTroopDie(troop);
    if (troop.classify().IsCommander())
        _boonEffectCalculator.OnCommanderDie();
}

void RoguelikeBattle::OnTroopCastSkill(Troop& troop) {
    // The cast gives null for a troop that is no defender, so skills cast by raiders are ignored.
    if (auto* commander = dynamic_cast<Defender*>(&troop); commander && commander->IsCommander())
        _boonEffectCalculator.OnCommanderCastSkill(*commander);
}

// Zero stands for "no bonus" here and in the other queries that need the config.
float RoguelikeBattle::CommanderRankBonus(int rank) const {
    const RoguelikeConfig* config = Config();
    return config ? config->BoonConfig().CommanderRankStatBonus(rank) : 0.f;
}

float RoguelikeBattle::BonusActiveAttackDamage(const Defender& attacker, const Troop& victim, bool isNormalAttack) {
    return _boonEffectCalculator.GetBonusActiveAttackDamage(attacker, victim, isNormalAttack);
}

float RoguelikeBattle::IgnoreDefRate(const Defender& attacker) const {
    return _boonEffectCalculator.GetIgnoreDefRate(attacker);
}

float RoguelikeBattle::SkillRangeBonus(const Defender& defender) const {
    return _boonEffectCalculator.GetSkillRangeBonus(defender);
}

float RoguelikeBattle::AdverseEffectBonus(const Defender& caster) const {
    return _boonEffectCalculator.GetBonusTimeOfAdverseEffects(caster);
}

std::vector<std::pair<StatID, float>> RoguelikeBattle::RaiderBonus(AttackerID attackerID) const {
    return _exchangeEffectCalculator.GetBonusStat(attackerID);
}

float RoguelikeBattle::RaiderWaveBonus(int iWave) const {
    const RoguelikeConfig* config = Config();
    return config ? config->GetAttackerWaveStatBonus(iWave) : 0.f;
}

bool RoguelikeBattle::IsCommanderInBattle(CommanderID commanderID) const {
    return GetCommanderInBallte(commanderID) != nullptr;
}

// The pointer leads into `_teamsInBattle`: adding a team or clearing the list makes it invalid, so
// it must not be kept across a wait.
const TeamStatInput* RoguelikeBattle::GetCommanderInBallte(CommanderID commanderID) const {
    const auto found = std::ranges::find(_teamsInBattle, commanderID, &TeamStatInput::commanderID);
    return found != _teamsInBattle.end() ? &*found : nullptr;
}

// 0 means that the commander is not in battle or has no runtime stats.
int RoguelikeBattle::RankOf(CommanderID commanderID) const {
    const TeamStatInput* team = GetCommanderInBallte(commanderID);
    const TeamStatV2* stat = team ? TeamsStatV2::GetRuntimeStat(team->teamID) : nullptr;
    return stat ? stat->RoguelikeCommanderRank() : 0;
}

// A boon is worth its rarity's number plus one: rarity 0 adds one rank, and rarity 2 takes a
// commander from rank 1 to 4, if the maximum allows it. The cap applies only to commanders already
// in battle.
int RoguelikeBattle::GetNewRankIfApplyBoon(CommanderID commanderID, BoonRarity rarity) const {
    const int extra = static_cast<int>(rarity) + 1;
    if (IsCommanderInBattle(commanderID))
        return std::min(RankOf(commanderID) + extra, Constant::Roguelike::CommanderMaxRank);
    return extra;
}

// Also true while no team is in battle, as `all_of` is for an empty list.
bool RoguelikeBattle::IsAllCommanderInBattleMaxRank() const {
    return std::ranges::all_of(_teamsInBattle, [this](const TeamStatInput& team) {
        return RankOf(team.commanderID) >= Constant::Roguelike::CommanderMaxRank;
    });
}

// Describes the moment of the call: once a boon has been applied, an earlier field no longer
// matches the ranks and must be built again.
BoonField RoguelikeBattle::Field() const {
    BoonField field{.floor = Floor(), .pool = _commanderPools, .teams = {}};
    for (const TeamStatInput& team : _teamsInBattle)
        field.teams.push_back({team.commanderID, CommanderExts::ToClassID(team.commanderID), RankOf(team.commanderID)});
    return field;
}

// Repeats the last kind of offer against the present field, not the one it was first made for;
// empty without a config.
std::vector<Boon> RoguelikeBattle::Reroll() const {
    const RoguelikeConfig* config = Config();
    return config ? _boonGenerator.ReGenerateBoonSameAsLastTime(config->BoonConfig(), Field()) : std::vector<Boon>();
}

// Null without a UI or a fitting window, so each caller needs its own way on.
RoguelikeWindow* RoguelikeBattle::Window() const {
    UIManager* ui = Shortcut::UI();
    return ui ? ui->GetWindow<RoguelikeWindow>(WindowID::Roguelike) : nullptr;
}

} // namespace ostrabay::Roguelike
