/*
 * Turns ids, rarities and rewards into sprites by building a sprite name and looking it up in an
 * atlas. Most lookups go through SpriteOf, which reads the config that UseConfig has stored, so
 * UseConfig must be called first; without a config the result is a default Sprite. Rewards mostly
 * go through CommonOrNone, which also logs a missing sprite and substitutes another.
 * GetSpriteAtlas is the asynchronous way, for atlases given by name, and ConvertData turns config
 * rows into the items that GetIcon accepts.
 */
#include "data/ui/RewardIcons.h"

#include "data/config/GameConfig.h"
#include "data/ids/ExpType.h"
#include "data/ids/GachaType.h"
#include "data/ids/ProcessType.h"
#include "data/items/BaseItemConfig.h"
#include "data/services/ConfigQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "foundation/format/EnumText.h"
#include "foundation/format/NumberText.h"

namespace ostrabay::UIUtil {
namespace {

using PelsoExtensions::EnumToLowString;
using PelsoExtensions::EnumToString;

// Holds a plain pointer and does not own the config, which must outlive its use here.
struct Registry {
    GameConfig* config = nullptr;
};

Sprite SpriteOf(AtlasType atlas, std::string_view name) {
    const GameConfig* config = Shared<Registry>().config;
    return config ? config->GetAtlas(atlas).GetSprite(name) : Sprite();
}

// The common atlas's sprite, or its "None" with an error naming what was asked for.
Sprite CommonOrNone(RewardID rewardID, int id, const std::string& name) {
    // A sprite tests false when it was not found. With no config set both lookups come back empty,
    // so the error is logged and the caller still gets a default Sprite.
    if (Sprite sprite = SpriteOf(AtlasType::AtlasCommon, name))
        return sprite;
    Log::Error("[GetIcon] not found data: {0}-{1} ({2})", EnumToString(rewardID), id, name);
    return SpriteOf(AtlasType::AtlasCommon, "None");
}

// The event scroll has a second picture, named with a trailing 2, while the second event hero is
// shown. The name therefore depends on the state at the time of the call, and an icon fetched
// earlier does not change by itself.
std::string GachaKeyName(int id) {
    std::string name = "GachaKey-" + EnumToString(static_cast<GachaType>(id));
    if (static_cast<GachaType>(id) == GachaType::EventSummonSroll && Shared<ConfigQueries>().IsEventHero2Shown())
        name += "2";
    return name;
}

} // namespace

// Replaces the config for all later lookups; null makes them return default sprites again.
void UseConfig(GameConfig* config) {
    Shared<Registry>().config = config;
}

Sprite GetIcon(StatID stat) {
    return SpriteOf(AtlasType::AtlasCommon, "icon_stat_" + EnumToLowString(stat));
}

Sprite GetIconPowerStat() {
    return SpriteOf(AtlasType::AtlasCommon, "icon_stat_streng");
}

Sprite GetIconLevelStat() {
    return SpriteOf(AtlasType::AtlasCommon, "icon_stat_level");
}

// Keeps the case of the enumerator's text, whereas the stat icons use the lower-case form. The
// helper chosen has to match how the atlas spells its names.
Sprite GetIcon(LevelDifficulty difficulty) {
    return SpriteOf(AtlasType::AtlasMainMenu, "LevelDifficulty_" + EnumToString(difficulty));
}

Sprite GetIcon(GearClassID gearClass) {
    return SpriteOf(AtlasType::AtlasCommon, "icon_gear_" + EnumToLowString(gearClass));
}

Sprite GetIcon(DefenderClassID defenderClass) {
    return SpriteOf(AtlasType::AtlasItem, "icon_class_" + EnumToLowString(defenderClass));
}

Sprite GetIcon(CommanderID commander) {
    return SpriteOf(AtlasType::AtlasSetting, "avatar_icon_" + EnumToString(commander));
}

Sprite GetBackgroundRaritySquare(RarityID rarity) {
    return SpriteOf(AtlasType::AtlasItem, "class_icon_bg_square_" + EnumToLowString(rarity));
}

Sprite GetBackgroundRarityTitle(RarityID rarity) {
    return SpriteOf(AtlasType::AtlasCommon, "title_" + EnumToLowString(rarity));
}

Sprite GetBackgroundRarity(RarityID rarity) {
    return SpriteOf(AtlasType::AtlasCommon, EnumToLowString(rarity) + "_frame");
}

Sprite GetBackgroundCommander(HeroRarityID rarity) {
    return SpriteOf(AtlasType::AtlasItem, EnumToString(rarity) + "_frame_square");
}

Sprite GetIcon(const BaseItem& item) {
    return GetIcon(item.Type, item.Id, item.Value, item.IdString.value_or(""));
}

// What `id` means depends on the reward: a commander, a gear slot, a gacha type and so on, hence
// the casts. Commander, CommanderCard and Gear return whatever SpriteOf finds, without an error or
// a substitute; the other kinds fall back through CommonOrNone.
Sprite GetIcon(RewardID rewardID, int id, int /*value*/, const std::string& idString) {
    switch (rewardID) {
    case RewardID::Commander:
        // Id 0 stands for a random commander and has its own picture in the common atlas, not in
        // the commanders' one.
        if (id != 0)
            return SpriteOf(AtlasType::AtlasCommander, "Commander" + EnumToString(static_cast<CommanderID>(id)));
        return SpriteOf(AtlasType::AtlasCommon, "RandomCommander");
    case RewardID::CommanderCard:
        return SpriteOf(AtlasType::AtlasCommander, "Commander" + EnumToString(static_cast<CommanderID>(id)) + "_manh");
    // Gear is the one kind drawn by `idString`, which here is the sprite name itself; the numeric
    // id is ignored.
    case RewardID::Gear: return SpriteOf(AtlasType::AtlasItem, idString);
    case RewardID::Blueprints:
        // A negative id is blueprints of every slot, split among them when granted.
        return CommonOrNone(rewardID, id,
                            id < 0 ? "Blueprints_Any" : "Blueprints_" + EnumToString(static_cast<GearClassID>(id)));
    case RewardID::GachaKey: return CommonOrNone(rewardID, id, GachaKeyName(id));
    case RewardID::ProcessPoint:
        return CommonOrNone(rewardID, id, EnumToString(static_cast<ProcessType>(id)) + "Point");
    case RewardID::Exp: return CommonOrNone(rewardID, id, "Exp-" + EnumToString(static_cast<ExpType>(id)));
    case RewardID::ExpCommander: return CommonOrNone(rewardID, id, "Exp-Commander");
    // Only -1 means gear of any slot here, while Blueprints takes every negative id that way: -2
    // would be cast to a GearClassID.
    case RewardID::RandomEquipment:
        return CommonOrNone(rewardID, id,
                            id == -1 ? "Random_Gear" : "Random_" + EnumToString(static_cast<GearClassID>(id)));
    case RewardID::HeroClassShard:
        return CommonOrNone(rewardID, id, "hero_class_shard_" + EnumToLowString(static_cast<DefenderClassID>(id)));
    case RewardID::HeroShard:
        return CommonOrNone(rewardID, id, "hero_shard_" + EnumToLowString(static_cast<HeroRarityID>(id)));
    case RewardID::FrameAvatar: return CommonOrNone(rewardID, id, "frame_avatar_" + GetString(id));
    // Asks for "None" directly, so the placeholder appears without an error as long as the atlas
    // has it.
    case RewardID::ResetTimeSaveLoad: return CommonOrNone(rewardID, id, "None");
    // The remaining rewards have one picture each, named after the reward; the id only appears in
    // the error text.
    default: return CommonOrNone(rewardID, id, EnumToString(rewardID));
    }
}

// A coroutine, so it takes its strings by value: `spriteName` is read after the wait, when a
// reference to a caller's temporary could already dangle.
Task<Sprite> GetSpriteAtlas(std::string atlasName, std::string spriteName) {
    GameConfig* config = Shared<Registry>().config;
    if (!config)
        co_return Sprite();
    // AtlasItemName is an alias that callers may pass; it has to become the enumeration's name
    // before the atlas is loaded.
    if (atlasName == AtlasItemName)
        atlasName = EnumName(AtlasType::AtlasItem);
    const std::shared_ptr<SpriteAtlas> atlas = co_await config->LoadSpriteAtlasAsync(std::move(atlasName));
    // A failed load gives a default Sprite, like a missing config, and logs nothing here.
    co_return atlas ? atlas->GetSprite(spriteName) : Sprite();
}

// Not a coroutine itself: it passes on the task of GetSpriteAtlas, which owns both strings.
Task<Sprite> GetSpriteAtlasItem(std::string spriteName) {
    return GetSpriteAtlas(std::string(AtlasItemName), std::move(spriteName));
}

// The item's constructor takes the quantity before the id, so the order of these arguments
// matters.
BaseItem ConvertData(const BaseItemConfig& row) {
    return BaseItem(row.rewardType, row.quantity, row.rewardId, row.value, row.idString);
}

// Gives one item per row in the same order, without merging rows of the same reward.
std::vector<BaseItem> ConvertData(const std::vector<BaseItemConfig>& rows) {
    std::vector<BaseItem> items;
    items.reserve(rows.size());
    for (const BaseItemConfig& row : rows)
        items.push_back(ConvertData(row));
    return items;
}

} // namespace ostrabay::UIUtil
