/*
 * Builds condition objects from catalogue text and answers whether each one holds against the
 * current save. Create splits the text, parses the pieces strictly, and hands back an object that
 * keeps nothing but its parsed parameters. The tests fetch the save or the hub afresh at each
 * call, so a trigger can outlive a replaced save. A missing save or hub counts as not passed.
 */
#include "shop/bundle/BundleTriggers.h"

#include "data/shop/ShopItemConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "home/campaign/CampaignController.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace ostrabay {
namespace {

// Returned for a parameter that did not parse. Null could not serve, because Create already uses
// it for the types that have no trigger.
class NeverBundleTrigger : public IBundleTrigger {
public:
    bool IsPassed() const override { return false; }
};

// Empty parts in the middle are kept and a trailing one is not: "3;;5" gives three parts, "3;5;"
// gives two, and empty text gives none. Create relies on these counts to reject a wrong shape.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ';');) {
        const size_t first = part.find_first_not_of(' ');
        const size_t last = part.find_last_not_of(' ');
        // A part made of spaces alone must become empty here, since substr throws when its start
        // is npos.
        parts.push_back(first == std::string::npos ? std::string() : part.substr(first, last - first + 1));
    }
    return parts;
}

template <class T>
bool Read(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // The whole part has to be the number: "12a" stops at the "a", so next is not end and the read
    // fails.
    return error == std::errc() && next == end && !text.empty();
}

} // namespace

bool CampaignBundleTrigger::IsPassed() const {
    GameController* hub = Shortcut::Controller();
    return hub && hub->Campaign().IsIslandPassed(_chapterId, _level, _difficulty);
}

bool LevelAccountBundleTrigger::IsPassed() const {
    const ProgressData* data = Progress::data();
    return data && data->account.level >= _levelAccount;
}

bool AfterBuyBundleTrigger::IsPassed() const {
    ProgressData* data = Progress::data();
    return data && data->shop().GetPurchasedCount(_iapPackageID) > 0;
}

bool TotalPriceBoughtBundleTrigger::IsPassed() const {
    ProgressData* data = Progress::data();
    if (!data)
        return false;
    const float total = data->shop().GetTotalPurchasedInTime(_timeCalculator);
    return total >= _priceMin && total <= _priceMax;
}

std::unique_ptr<IBundleTrigger> BundleTriggers::Create(const BundleTriggerConfig& config, std::string* error) {
    const std::vector<std::string> parts = Split(config.triggerValue);
    std::string problem;
    switch (config.triggerType) {
    case BundleTriggerType::None:
    case BundleTriggerType::NotTrigger: return nullptr;
    case BundleTriggerType::Campaign: {
        int chapter = 0;
        int level = 0;
        std::optional<LevelDifficulty> difficulty;
        // The size is tested before parts[1] is touched, as a short text has no such element.
        if (parts.size() == 3)
            difficulty = ParseEnum<LevelDifficulty>(parts[1]);
        if (parts.size() == 3 && Read(parts[0], chapter) && difficulty && Read(parts[2], level))
            return std::make_unique<CampaignBundleTrigger>(chapter, *difficulty, level);
        problem = "wants chapter;difficulty;level";
        break;
    }
    case BundleTriggerType::LevelAccount: {
        int level = 0;
        if (parts.size() == 1 && Read(parts[0], level))
            return std::make_unique<LevelAccountBundleTrigger>(level);
        problem = "wants an account level";
        break;
    }
    case BundleTriggerType::AfterBuy:
        if (parts.size() == 1)
            if (const std::optional<IAPPackageID> id = ParseEnum<IAPPackageID>(parts[0]))
                return std::make_unique<AfterBuyBundleTrigger>(*id);
        problem = "wants a package name";
        break;
    case BundleTriggerType::TotalPriceBought: {
        float low = 0;
        float high = 0;
        if (parts.size() == 2 && Read(parts[0], low) && Read(parts[1], high))
            return std::make_unique<TotalPriceBoughtBundleTrigger>(low, high);
        problem = "wants minimum;maximum";
        break;
    }
    }
    // Reached by the cases that left the switch with a problem. A LevelAccount value of "abc"
    // reads: LevelAccount trigger "abc" wants an account level.
    problem = Format("{0} trigger \"{1}\" {2}", EnumName(config.triggerType), config.triggerValue, problem);
    Log::Error("{0}", problem);
    if (error)
        *error = problem;
    return std::make_unique<NeverBundleTrigger>();
}

} // namespace ostrabay
