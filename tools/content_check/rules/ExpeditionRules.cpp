// The expedition's home content: its shop, whose cells show the items of ids 0 to n-1 and buy each for expedition
// coins or a video; what a floor pays; and the ad limits of its shop and of its battle fury. Its battle's numbers:
// the new-hero chance by team count, the rank and streak bonuses, the rank-up weights, the raiders' bonus for every
// wave of the longest floor, and the texts of every boon and exchange.

#include "content_check/ContentRule.h"
#include "data/modes/RougelikeConfigAsset.h"
#include "data/services/AdsConfigAsset.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"
#include "roguelike/config/RoguelikeConfig.h"

#include <algorithm>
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

} // namespace

REGISTER_CONTENT_RULE("expedition", CheckExpedition);
REGISTER_CONTENT_RULE("expedition-battle", CheckExpeditionBattle);

} // namespace ostrabay
