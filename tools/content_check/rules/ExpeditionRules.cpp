// The expedition's home content: its shop, whose cells show the items of ids 0 to n-1 and buy each for expedition
// coins or a video; what a floor pays; and the ad limits of its shop and of its battle fury.

#include "content_check/ContentRule.h"
#include "data/modes/RougelikeConfigAsset.h"
#include "data/services/AdsConfigAsset.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"

#include <algorithm>

namespace ostrabay {
namespace {

const std::string ConfigFile = "config/RougelikeConfigAsset.json";
const std::string AdsFile = "config/AdsConfigAsset.json";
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

} // namespace

REGISTER_CONTENT_RULE("expedition", CheckExpedition);

} // namespace ostrabay
