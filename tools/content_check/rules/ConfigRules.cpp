// The configs: each file reads, and what its items name exists.

#include "content_check/ContentRule.h"
#include "data/commanders/CommanderConfig.h"
#include "data/config/ConfigMember.h"
#include "data/gacha/RandomConfigAsset.h"
#include "data/home/QuestsConfig.h"
#include "data/home/RuleConfigAsset.h"
#include "data/ids/GachaType.h"
#include "data/ids/GearClassID.h"
#include "data/items/ItemSelectConfigAsset.h"
#include "data/modes/DungeonConfigAsset.h"
#include "data/modes/TowerConfigAsset.h"
#include "data/shop/ShopConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/core/Strings.h"
#include "engine/scene/TemplateKey.h"
#include "engine/text/Localization.h"
#include "foundation/csv/TextAsset.h"

#include <memory>

namespace ostrabay {

namespace {

// One read member config, kept until the check ends.
struct Loaded {
    const ConfigMember* member;
    std::string file;
    // Untyped, but still freed rightly: the shared_ptr carries the member's destroy function, and
    // copies of the record share one object.
    std::shared_ptr<void> value;
};

// A file that fails to read is reported and left out, so one broken config does not stop the rest
// from being checked. Find then gives null for it, as it does for an absent file.
std::vector<Loaded> LoadAll(ContentReport& report) {
    std::vector<Loaded> loaded;
    for (const ConfigMember& member : ConfigMember::All()) {
        const std::string file = "config/" + std::string(member.file) + ".json";
        if (!Content::Exists(file)) {
            continue; // The registry warns, and the config keeps its new values.
        }
        // The object is made first, since the JSON is read into it in place. Owned from the start,
        // it is also freed when LoadJson throws.
        std::shared_ptr<void> value(member.create(), member.destroy);
        try {
            LoadJson(file, member.typed(value.get()));
            loaded.push_back({&member, file, value});
        } catch (const ContentError& error) {
            report.Add(error.file, error.line, error.problem);
        }
    }
    return loaded;
}

// Gives a pointer to the loaded object, not a copy: it stays good while a Loaded record holds the
// value. Null means that the config was absent or unreadable, and the callers must allow for that.
template <class T>
T* Find(const std::vector<Loaded>& loaded) {
    for (const Loaded& each : loaded) {
        if (each.member->key == GameConfig::KeyOf<T>()) {
            // Nothing but the matching key vouches for this cast from void.
            return static_cast<T*>(each.value.get());
        }
    }
    return nullptr;
}

// What an item names must exist: its kind, and the commander, key, slot, table or box of its id.
class ItemCheck {
public:
    // Items in one config name tables and boxes kept in two others, so both are looked up once
    // here. The raw pointers borrow from the list, which must outlive this object.
    ItemCheck(const std::vector<Loaded>& loaded, ContentReport& report)
        : _random(Find<RandomConfigAsset>(loaded)), _select(Find<ItemSelectConfigAsset>(loaded)), _report(report) {}

    void Check(const Loaded& config) {
        // Set before the walk, because IsOwnCardsPrice reads it from inside the callback.
        _commanderConfig = config.member->key == GameConfig::KeyOf<CommanderConfig>();
        // The walk hands over nested values with their paths, and the callback picks out four
        // types by their exact type id; a value of another type is passed over.
        WalkValue(config.member->typed(config.value.get()), [&](Typed value, const std::string& path) {
            if (value.type->id == typeid(BaseItem)) {
                CheckItem(*static_cast<const BaseItem*>(value.address), config.file, path);
            } else if (value.type->id == typeid(TemplateKey)) {
                CheckTemplate(*static_cast<const TemplateKey*>(value.address), config.file, path);
            } else if (value.type->id == typeid(TextAsset)) {
                CheckTable(*static_cast<const TextAsset*>(value.address), config.file, path);
            } else if (value.type->id == typeid(BaseItemConfig)) {
                // The qualified call runs BaseItemConfig's own conversion and not an override. The
                // temporary BaseItem lives until CheckItem returns, which is long enough, as
                // CheckItem keeps no reference to it.
                CheckItem(static_cast<const BaseItemConfig*>(value.address)->BaseItemConfig::ConvertBaseItem(),
                          config.file, path);
            }
        });
    }

private:
    void CheckTable(const TextAsset& table, const std::string& file, const std::string& path) {
        if (!table.key.empty() && !Content::Exists(table.path())) {
            _report.AddAt(file, "\"" + table.key + "\"", path + ": no table " + table.path());
        }
    }

    void CheckTemplate(const TemplateKey& key, const std::string& file, const std::string& path) {
        if (key && !Content::Exists(key.key + ".xml")) {
            _report.AddAt(file, "\"" + key.key + "\"", path + ": no template " + key.key + ".xml");
        }
    }

    void CheckItem(const BaseItem& item, const std::string& file, const std::string& path) {
        // The id is not looked at: the default kind with amount 0 is blank even with a stray id.
        // The default kind with amount 1, or another kind with amount 0, is still checked.
        if (item.Type == RewardID{} && item.Amount == 0) {
            return; // Left blank.
        }
        // Has to come before Problem, which makes no exception for a card with id 0.
        if (IsOwnCardsPrice(item, path)) {
            return;
        }
        const std::string problem = Problem(item);
        if (!problem.empty()) {
            _report.Add(file, 0, path + ": " + problem);
        }
    }

    std::string Problem(const BaseItem& item) const {
        if (!IsDeclared(item.Type)) {
            return "no reward kind is numbered " + std::to_string(static_cast<int>(item.Type));
        }
        switch (item.Type) {
        case RewardID::Commander:
        case RewardID::CommanderCard:
            // Id 0 is let through for Commander but not for CommanderCard, whose id always has to
            // be a declared one.
            if ((item.Id != 0 || item.Type == RewardID::CommanderCard) && !IsDeclared(CommanderID{item.Id})) {
                return "no commander is numbered " + std::to_string(item.Id);
            }
            break;
        case RewardID::GachaKey:
            if (!IsDeclared(GachaType{item.Id})) {
                return "no gacha key is numbered " + std::to_string(item.Id);
            }
            break;
        case RewardID::Blueprints:
            if (item.Id != -1 && !IsDeclared(GearClassID{item.Id})) {
                return "no gear slot is numbered " + std::to_string(item.Id);
            }
            break;
        case RewardID::Random:
            // When RandomConfigAsset itself was not loaded, each item of this kind gets this
            // message too.
            if (!_random || !Lookup(_random->randoms, &RandomConfig::randomId, item.Id)) {
                return "no random table " + std::to_string(item.Id) + " in config/RandomConfigAsset.json";
            }
            break;
        case RewardID::ItemSelect:
            if (!_select || !_select->itemSelect.Find(item.Id)) {
                return "no choice box " + std::to_string(item.Id) + " in config/ItemSelectConfigAsset.json";
            }
            break;
        // The remaining kinds pass whatever their id. A new kind whose id refers to something
        // needs a case of its own above.
        default: break;
        }
        return {};
    }

    // A level-up price takes the cards of the commander being raised, which its item leaves unnamed (id 0).
    bool IsOwnCardsPrice(const BaseItem& item, const std::string& path) const {
        // The path test keeps the exception narrow: the same unnamed card elsewhere in the
        // commanders' config goes on to Problem.
        return _commanderConfig && item.Type == RewardID::CommanderCard && item.Id == 0 && path.starts_with("levelUps");
    }

    template <class Entries, class Field>
    static bool Lookup(const Entries& entries, Field field, int key) {
        return std::ranges::find(entries, key, field) != std::end(entries);
    }

    const RandomConfigAsset* _random;
    const ItemSelectConfigAsset* _select;
    ContentReport& _report;
    bool _commanderConfig = false; // Whether the config being checked is the commanders'.
};

bool HasEnglishTerm(const std::string& key) {
    try {
        return Shared<Localization>().HasTerm(TermHelper::ToKey(key));
    } catch (const ContentError&) {
        return true; // The terms rule reports the broken file.
    }
}

// The report quotes the key as the config writes it, but the message names the converted one,
// which is the form that was looked up.
void CheckTermNamed(const std::string& file, const std::string& key, ContentReport& report) {
    if (!key.empty() && !HasEnglishTerm(key)) {
        report.AddAt(file, "\"" + key + "\"", "no English term " + TermHelper::ToKey(key));
    }
}

void CheckNamedTerms(const std::vector<Loaded>& loaded, ContentReport& report) {
    if (auto* quests = Find<QuestsConfig>(loaded)) {
        for (const QuestCategoryType category : EnumValues<QuestCategoryType>()) {
            // GetQuestCategory has to give a table for each declared category, since its result is
            // dereferenced straight away.
            for (const auto& [id, quest] : *quests->GetQuestCategory(category)) {
                CheckTermNamed("config/QuestsConfig.json", quest.title, report);
            }
        }
    }
    if (auto* rules = Find<RuleConfigAsset>(loaded)) {
        for (const auto& [type, rule] : rules->rulesItem) {
            for (const std::string& key : rule.strKey) {
                CheckTermNamed("config/RuleConfigAsset.json", key, report);
            }
        }
    }
}

// Whether a trigger's value has the form that its kind reads.
bool IsTriggerValue(const BundleTriggerConfig& trigger) {
    const std::vector<std::string_view> parts = Strings::Split(trigger.triggerValue, ';');
    // Trimming lets spaces stand around a separator: "5 ; 9" reads as 5 and 9.
    const auto isNumber = [](std::string_view text) { return ParseText<float>(Strings::Trim(text)).has_value(); };
    const auto isWhole = [](std::string_view text) { return ParseText<int>(Strings::Trim(text)).has_value(); };
    switch (trigger.triggerType) {
    case BundleTriggerType::Campaign:
        // The count is tested first, because the indexes after it are valid only with three parts.
        return parts.size() == 3 && isWhole(parts[0]) && ParseEnum<LevelDifficulty>(Strings::Trim(parts[1])) &&
               isWhole(parts[2]);
    case BundleTriggerType::LevelAccount: return parts.size() == 1 && isWhole(parts[0]);
    // Reads the whole value and not the parts: the text has to be one package name.
    case BundleTriggerType::AfterBuy: return ParseEnum<IAPPackageID>(Strings::Trim(trigger.triggerValue)).has_value();
    case BundleTriggerType::TotalPriceBought: return parts.size() == 2 && isNumber(parts[0]) && isNumber(parts[1]);
    default: return true;
    }
}

void CheckBundleTriggers(ShopConfig* shop, ContentReport& report) {
    if (!shop) {
        return;
    }
    for (const auto* section : {&shop->chapterPack, &shop->bundle, &shop->journeyPacks}) {
        for (const BundleShopConfig& bundle : *section) {
            for (const BundleTriggerConfig& trigger : bundle.bundleTriggers) {
                if (!IsTriggerValue(trigger)) {
                    report.AddAt("config/ShopConfig.json", "\"" + trigger.triggerValue + "\"",
                                 EnumName(bundle.iapPackageID) + ": the " + EnumName(trigger.triggerType) +
                                     " trigger \"" + trigger.triggerValue + "\" does not read");
                }
            }
        }
    }
}

// The limits that the game's look-ups rely on, once a config has been authored at all.
void CheckLimits(const std::vector<Loaded>& loaded, ContentReport& report) {
    // An empty list counts as not authored and passes. A list that has been started needs at least
    // RepeatingMilestones rows, as a shorter one has too few to repeat.
    if (const TowerConfigAsset* tower = Find<TowerConfigAsset>(loaded);
        tower && !tower->rewards.empty() && std::ssize(tower->rewards) < TowerConfigAsset::RepeatingMilestones) {
        report.Add("config/TowerConfigAsset.json", 0,
                   "the milestones past the list repeat the last six, but there are only " +
                       std::to_string(tower->rewards.size()));
    }
    if (const DungeonConfigAsset* dungeon = Find<DungeonConfigAsset>(loaded);
        dungeon && !dungeon->DungeonRewards.empty()) {
        // One authored row makes the rest due: with a curve for one dungeon only, each other
        // declared type gets its own line.
        for (const DungeonType type : EnumValues<DungeonType>()) {
            if (std::ranges::find(dungeon->DungeonRewards, type, &DungeonRewardConfig::dungeonType) ==
                dungeon->DungeonRewards.end()) {
                report.Add("config/DungeonConfigAsset.json", 0, "no reward curve for the dungeon " + EnumName(type));
            }
        }
    }
}

void CheckConfigs(ContentReport& report) {
    // Everything is loaded before the first check, since an item in one file may name a table in
    // another. The list is declared before ItemCheck and so destroyed after it, which its borrowed
    // pointers need.
    const std::vector<Loaded> loaded = LoadAll(report);
    ItemCheck items(loaded, report);
    for (const Loaded& config : loaded) {
        items.Check(config);
    }
    CheckNamedTerms(loaded, report);
    CheckBundleTriggers(Find<ShopConfig>(loaded), report);
    CheckLimits(loaded, report);
}

} // namespace

REGISTER_CONTENT_RULE("configs", CheckConfigs);

} // namespace ostrabay
