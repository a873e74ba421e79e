// The expedition's home content: its shop, whose cells show the items of ids 0 to n-1 and buy each for expedition
// coins or a video; what a floor pays; and the ad limits of its shop and of its battle fury. Its battle's numbers:
// the new-hero chance by team count, the rank and streak bonuses, the rank-up weights, the raiders' bonus for every
// wave of the longest floor, and the texts of every boon and exchange. Its floors: the islands they go round, the
// raider kinds the waves draw from, the boats' crews and every floor the tables can make. The run's pictures, which
// the art generator draws at build.

#include "battle/island/IslandMap.h"
#include "content_check/ContentRule.h"
#include "data/Constant.h"
#include "data/battle/IslandsOutsideConfig.h"
#include "data/levels/LevelsConfig.h"
#include "data/modes/RougelikeConfigAsset.h"
#include "data/services/AdsConfigAsset.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"
#include "foundation/format/EnumText.h"
#include "roguelike/config/RoguelikeConfig.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace ostrabay {
namespace {

const std::string ConfigFile = "config/RougelikeConfigAsset.json";
const std::string AdsFile = "config/AdsConfigAsset.json";
const std::string BattleFile = "config/RoguelikeConfig.json";
constexpr int TopRank = 8;
constexpr int PassiveBoons = 21;
constexpr int Exchanges = 4;
// The shop page's cells.
constexpr int ShopCells = 9;
// A floor's island: a start area for each team the field holds, and docks enough that a wave's boats each take a
// lane of their own, but not so many that one landing is lost among them.
constexpr int FloorStartAreas = 5;
constexpr int FewestFloorDocks = 8;
constexpr int MostFloorDocks = 12;
// The crew of a boat, and the crew of an elite's or a boss's boat: one of them is a fight of its own.
constexpr int MostRaidersABoat = 12;
constexpr int MostLeadersABoat = 3;
// The floors past the wave table's end all play as its last row: one of them stands for the rest.
constexpr int FloorsPastTheTable = 1;

void CheckExpedition(ContentReport& report) {
    const auto config = LoadJson<RougelikeConfigAsset>(ConfigFile);
    int index = 0;
    for (const auto& [key, item] : config.shops) {
        if (item.id != index)
            report.Add(ConfigFile, 0,
                       Format("shop item {0} has the id {1}: the cells show the ids 0 to n-1", index, item.id));
        if (item.rewards.empty())
            report.Add(ConfigFile, 0, Format("shop item {0} sells nothing", item.id));
        if (item.limit <= 0)
            report.Add(ConfigFile, 0, Format("shop item {0} can never be bought: its limit is 0", item.id));
        ++index;
    }
    if (config.shops.empty() || static_cast<int>(config.shops.size()) > ShopCells)
        report.Add(ConfigFile, 0,
                   Format("the shop holds {0} items; its page shows 1 to {1}", config.shops.size(), ShopCells));
    for (const int floor : {1, 10, 50})
        for (const BaseItem& reward : config.GetReward(floor - 1, 20))
            if (reward.Amount <= 0)
                report.Add(ConfigFile, 0, Format("floor {0} pays nothing of one of its rewards", floor));
    const auto ads = LoadJson<AdsConfigAsset>(AdsFile);
    for (const AdsType type : {AdsType::RougelikeShop, AdsType::RoguelikeBoost}) {
        const auto row = std::ranges::find(ads.configs, type, &AdsConfig::adsType);
        if (row == ads.configs.end() || row->limit <= 0)
            report.Add(AdsFile, 0, EnumName(type) + " has no ad limit");
    }
}

// Every key from `first` to `last`, and no other.
void CheckKeys(const OrderedMap<int, float>& table, int first, int last, const std::string& what,
               ContentReport& report) {
    for (int key = first; key <= last; ++key)
        if (!table.contains(key))
            report.Add(BattleFile, 0, Format("{0} has no entry for {1}", what, key));
    for (const auto& [key, value] : table)
        if (key < first || key > last)
            report.Add(BattleFile, 0, Format("{0} has an entry for {1}, outside {2} to {3}", what, key, first, last));
}

void CheckExpeditionBattle(ContentReport& report) {
    RoguelikeConfig config;
    try {
        config = LoadJson<RoguelikeConfig>(BattleFile);
        config.RuntimeInit();
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
        return;
    }
    // A new team is certain with none on the field and never with five.
    const auto& newHero = config._boonConfig._commanderCountToGenerateNewHeroRate;
    CheckKeys(newHero, 0, 5, "the new-hero chance by team count", report);
    if (newHero.contains(0) && newHero.contains(5) && (newHero.at(0) != 1 || newHero.at(5) != 0))
        report.Add(BattleFile, 0, "the new-hero chance must fall from 1 with no team to 0 with five");
    float last = 1;
    for (int count = 0; count <= 5; ++count)
        if (newHero.contains(count) && std::exchange(last, newHero.at(count)) < newHero.at(count))
            report.Add(BattleFile, 0, Format("the new-hero chance rises at {0} teams", count));
    CheckKeys(config._boonConfig._commanderRankStatBonus, 1, TopRank, "the rank bonus", report);
    CheckKeys(config._winstreakBonusHouseHP, 1, TopRank, "the streak's house bonus", report);
    // A commander below the top rank can be drawn a rank-up of every rarity.
    const auto& rankUp = config._boonConfig.HeroInBattleToBoonRateCSV().rows();
    for (int rank = 1; rank < TopRank; ++rank) {
        const auto row = std::ranges::find(rankUp, rank, &Roguelike::HeroInBattleToBoonRateRowCSV::Rank);
        if (row == rankUp.end())
            report.Add("tables/roguelike/rank_rate.csv", 0, Format("no rank-up weights for rank {0}", rank));
        else if (std::min({row->Common, row->Epic, row->Legendary, row->Mythic, row->Ascended}) <= 0)
            report.Add("tables/roguelike/rank_rate.csv", 0, Format("rank {0} has a rarity of no weight", rank));
    }
    int longest = 0;
    for (const auto& row : config._waveConfig.FloorWaveQuantityCSV().rows())
        longest = std::max(longest, row.WaveQuantity);
    if (static_cast<int>(config._attackerWavesStatBonus.size()) < longest)
        report.Add(BattleFile, 0,
                   Format("the raiders' bonus by wave has {0} entries; the longest floor has {1} waves",
                          static_cast<int>(config._attackerWavesStatBonus.size()), longest));
    Localization& terms = Shared<Localization>();
    const auto checkText = [&](const std::string& key) {
        if (terms.Translate(key).empty())
            report.Add("terms/en", 0, "no term " + key);
    };
    for (int id = 0; id < PassiveBoons; ++id)
        checkText(Format("roguelike/skill_{0}", id));
    for (int id = 0; id < Exchanges; ++id)
        checkText(Format("roguelike/exchange_{0}", id));
}

void CheckExpeditionIslands(ContentReport& report) {
    const auto levels = LoadJson<LevelsConfig>("config/Levels.json");
    const auto names = LoadJson<IslandsOutsideConfig>("config/IslandsOutsideConfig.json");
    std::set<std::string> campaign;
    for (int thChapter = 1; thChapter <= levels.ChapterCount(); ++thChapter)
        for (int thLevel = 1; thLevel <= levels.GetLevelsCount(thChapter); ++thLevel)
            campaign.insert(levels.GetIslandAR(thChapter, thLevel));
    if (levels._roguelikeIslandARs.empty())
        report.Add("config/Levels.json", 0, "the expedition has no island");
    std::set<std::string> seen;
    for (const std::string& island : levels._roguelikeIslandARs) {
        if (!seen.insert(island).second || campaign.contains(island))
            report.Add("config/Levels.json", 0, island + " is not the expedition's own island");
        const std::string name = names.GetIslandName(island);
        if (name.empty())
            report.Add("config/IslandsOutsideConfig.json", 0, island + " has no name");
        try {
            const IslandMap map = IslandMap::Load(island);
            int starts = 0;
            int docks = 0;
            for (int row = 0; row < map.rows(); ++row)
                for (int column = 0; column < map.columns(); ++column) {
                    starts += map.at(column, row).start ? 1 : 0;
                    docks += map.at(column, row).dock ? 1 : 0;
                }
            if (starts != FloorStartAreas)
                report.Add(island + ".txt", 0,
                           Format("has {0} start areas; a floor fields {1} teams", starts, FloorStartAreas));
            if (docks < FewestFloorDocks || docks > MostFloorDocks)
                report.Add(
                    island + ".txt", 0,
                    Format("has {0} docks; a floor's island has {1} to {2}", docks, FewestFloorDocks, MostFloorDocks));
            if (const IslandOutsideConfig* entry = name.empty() ? nullptr : names.GetIsland(name);
                entry && entry->BoatPathCount() != docks)
                report.Add(
                    "config/IslandsOutsideConfig.json", 0,
                    Format("counts {0} boat paths on {1}, which has {2} docks", entry->BoatPathCount(), island, docks));
        } catch (const ContentError& error) {
            report.Add(error.file, error.line, error.problem);
        }
    }
}

void CheckExpeditionRaiders(ContentReport& report) {
    RoguelikeConfig config;
    try {
        config = LoadJson<RoguelikeConfig>(BattleFile);
        config.RuntimeInit();
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
        return;
    }
    const Roguelike::RoguelikeWaveConfig& waves = config._waveConfig;
    const std::string table = "tables/roguelike/attacker_difficulty.csv";
    // Every kind the waves may bring is listed once, or it would come as an Easy raider whatever it is.
    std::map<AttackerID, int> rows;
    for (const auto& row : waves.AttackerDifficultyCSV().rows())
        ++rows[row.AttackerID];
    for (const AttackerID kind : EnumValues<AttackerID>()) {
        const bool ready = std::ranges::find(Constant::NotReadyAttackers, kind) == Constant::NotReadyAttackers.end();
        const int count = rows.contains(kind) ? rows.at(kind) : 0;
        if (ready && count == 0)
            report.Add(table, 0, EnumName(kind) + " has no difficulty");
        else if (!ready && count > 0)
            report.Add(table, 0, EnumName(kind) + " is listed, but it never comes to a battle");
        else if (count > 1)
            report.Add(table, 0, Format("{0} is listed {1} times", kind, count));
    }
    for (const Roguelike::AttackerDifficultyID difficulty : EnumValues<Roguelike::AttackerDifficultyID>()) {
        const auto count = waves._boatAttackerCounts.find(difficulty);
        const bool leaders =
            difficulty == Roguelike::AttackerDifficultyID::Elite || difficulty == Roguelike::AttackerDifficultyID::Boss;
        const int most = leaders ? MostLeadersABoat : MostRaidersABoat;
        if (count == waves._boatAttackerCounts.end())
            report.Add(BattleFile, 0, Format("a boat of {0} raiders has no crew size", difficulty));
        else if (count->second.min < 1 || count->second.min > count->second.max || count->second.max > most)
            report.Add(BattleFile, 0,
                       Format("a boat of {0} raiders carries {1} to {2}; it carries 1 to {3}", difficulty,
                              count->second.min, count->second.max, most));
    }
    // Every floor the tables tell apart, and one past them for all the floors beyond.
    int floors = 0;
    for (const auto& row : waves.FloorWaveQuantityCSV().rows())
        floors = std::max(floors, row.Floor);
    for (int thFloor = 1; thFloor <= floors + FloorsPastTheTable; ++thFloor)
        if (!waves.CanMakeFloor(thFloor))
            report.Add("tables/roguelike", 0, Format("the wave tables cannot make floor {0}", thFloor));
}

void CheckPictures(const std::string& stem, const std::vector<std::string>& names, ContentReport& report) {
    for (const std::string& name : names)
        if (!Content::Exists("art/AtlasRoguelike/" + stem + name + ".svg"))
            report.Add("art/AtlasRoguelike", 0, "there is no picture " + stem + name);
}

std::vector<std::string> Numbers(int first, int last) {
    std::vector<std::string> numbers;
    for (int number = first; number <= last; ++number)
        numbers.push_back(std::to_string(number));
    return numbers;
}

// The run's pictures that the code names by number or kind, so that no template check sees them.
void CheckExpeditionPictures(ContentReport& report) {
    CheckPictures("icon_skill_", Numbers(1, PassiveBoons), report);
    CheckPictures("icon_exchange_", Numbers(0, Exchanges - 1), report);
    CheckPictures("rank_frame_", Numbers(1, TopRank), report);
    std::vector<std::string> rarities;
    for (const BoonRarity rarity : EnumValues<BoonRarity>())
        rarities.push_back(PelsoExtensions::EnumToLowString(rarity));
    CheckPictures("rarity_frame_", rarities, report);
    // The chest on the island and in the offer, by kind: an elite's, a wave's and an exchange's.
    CheckPictures("chest_", {"elite", "in_wave", "exchange"}, report);
    CheckPictures("effect_", {"great", "jackpot"}, report);
}

} // namespace

REGISTER_CONTENT_RULE("expedition", CheckExpedition);
REGISTER_CONTENT_RULE("expedition-battle", CheckExpeditionBattle);
REGISTER_CONTENT_RULE("expedition-islands", CheckExpeditionIslands);
REGISTER_CONTENT_RULE("expedition-raiders", CheckExpeditionRaiders);
REGISTER_CONTENT_RULE("expedition-pictures", CheckExpeditionPictures);

} // namespace ostrabay
