// The sprite of every icon and rarity ground of the game, found by a naming rule over the registry's atlases, and the
// turning of authored reward rows into items.
#pragma once

#include "data/ids/AtlasType.h"
#include "data/ids/CommanderID.h"
#include "data/ids/GearClassID.h"
#include "data/ids/ModeID.h"
#include "data/ids/RarityID.h"
#include "data/ids/RewardID.h"
#include "data/ids/StatID.h"
#include "data/items/BaseItem.h"
#include "engine/core/Task.h"
#include "engine/draw/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

class GameConfig;
struct BaseItemConfig;

namespace UIUtil {

// The key under which the item atlas is loaded by name.
inline constexpr std::string_view AtlasItemName = "AtlasItemName";

// The registry whose atlases the look-ups read: the game manager's, set at start-up. Until then they give no sprite.
void UseConfig(GameConfig* config);

Sprite GetIcon(StatID stat);
Sprite GetIconPowerStat();
Sprite GetIconLevelStat();
Sprite GetIcon(LevelDifficulty difficulty);
Sprite GetIcon(GearClassID gearClass);
Sprite GetIcon(DefenderClassID defenderClass);
Sprite GetIcon(CommanderID commander);
Sprite GetBackgroundRaritySquare(RarityID rarity);
Sprite GetBackgroundRarityTitle(RarityID rarity);
Sprite GetBackgroundRarity(RarityID rarity);
Sprite GetBackgroundCommander(HeroRarityID rarity);

// A reward's picture. The amount and the value play no part. A name that the common atlas lacks is logged and gives its
// "None" sprite; commanders, their cards and gear give whatever their atlas has, nothing included.
Sprite GetIcon(const BaseItem& item);
Sprite GetIcon(RewardID rewardID, int id, int value, const std::string& idString);

// Loads the atlas of that key and gives its sprite; the load is neither cached nor released here.
Task<Sprite> GetSpriteAtlas(std::string atlasName, std::string spriteName);
Task<Sprite> GetSpriteAtlasItem(std::string spriteName);

BaseItem ConvertData(const BaseItemConfig& row);
std::vector<BaseItem> ConvertData(const std::vector<BaseItemConfig>& rows);

} // namespace UIUtil
} // namespace ostrabay
