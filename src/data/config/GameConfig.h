// The read-only registry of the game's configuration: one instance of every member config, each read from its file
// in content/config/, and the sprite atlases.
//
// A member config registers itself from its .cpp file with REGISTER_CONFIG (ConfigMember.h). Members are declared
// `struct`.
#pragma once

#include "data/config/SpriteAtlas.h"
#include "data/ids/AtlasType.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"
#include "engine/scene/TemplateKey.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

struct AccountConfig;
struct ActiveRewardConfigAsset;
struct AdsConfigAsset;
struct AssetHolder;
struct AudioConfig;
struct AutoShowPopupConfigAsset;
struct BattlePassConfig;
struct BoatConfig;
struct BossRaidConfigAsset;
struct CampaignConfig;
struct ChristmasConfigAsset;
struct CommonConfig;
struct DungeonConfigAsset;
struct EffectsConfig;
struct EventHero2ConfigAsset;
struct EventHeroConfigAsset;
struct EventNewbieConfigAsset;
struct EventStaminaConfigAsset;
struct FeatureConfig;
struct FogsConfig;
struct FontConfigAsset;
struct GachaConfig;
struct GearUpgradeConfig;
struct GearsConfig;
struct HalloweenConfigAsset;
struct IAPPassConfigAsset;
struct IdleRewardConfigAsset;
struct ItemSelectConfigAsset;
struct LevelsConfig;
struct LoginConfig;
struct MaterialsConfig;
struct QuestsConfig;
struct QuickBuild;
struct RandomConfigAsset;
struct RoguelikeConfig;
struct RollingConfigAsset;
struct RougelikeConfigAsset;
struct RuleConfigAsset;
struct ServerConfig;
struct ShopConfig;
struct SkillTreeConfigAsset;
struct TemplateHolder;
struct TowerConfigAsset;
struct TroopsAssetConfig;
struct TroopsConfig;
struct TutorialConfig;
struct UIRewardConfig;
struct UpgradesConfigV2;

struct ConfigMember;

class GameConfig : public Object {
public:
    static constexpr int AtlasChunkSize = 20;

    // Makes every registered member and reads those whose file is in `folder`; the others keep the values of a new
    // config, with a warning. Throws ContentError for a broken file.
    explicit GameConfig(std::string folder = "config");
    ~GameConfig() override;
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;

    // Loads every atlas, AtlasChunkSize at a time, with a frame between the batches.
    Task<> Init();
    // Parses the tables of the members and builds their indexes, in the order of ConfigInitStep.
    void RuntimeInit();

    // An atlas that did not load (which Init logged) is empty: it gives no sprite.
    const SpriteAtlas& GetAtlas(AtlasType type) const;
    // None, logged, when the atlas has no sprite or a broken one.
    Task<std::shared_ptr<SpriteAtlas>> LoadSpriteAtlasAsync(std::string key);
    Task<> LoadSpriteAtlasesInChunks(std::vector<std::string> atlasKeys, int chunkSize);

    template <class T>
    static const void* KeyOf() {
        static const char key = 0;
        return &key;
    }

    // The member of that type; throws std::logic_error for a type that is not registered.
    template <class T>
    T& Get() const {
        return *static_cast<T*>(Find(KeyOf<T>()));
    }

    AssetHolder& Assets() const { return Get<AssetHolder>(); }
    TemplateHolder& Templates() const { return Get<TemplateHolder>(); }
    TroopsConfig& Troops() const { return Get<TroopsConfig>(); }
    TroopsAssetConfig& TroopAssets() const { return Get<TroopsAssetConfig>(); }
    MaterialsConfig& Materials() const { return Get<MaterialsConfig>(); }
    UpgradesConfigV2& UpgradesV2() const { return Get<UpgradesConfigV2>(); }
    CommonConfig& Common() const { return Get<CommonConfig>(); }
    EffectsConfig& Effects() const { return Get<EffectsConfig>(); }
    FogsConfig& Fogs() const { return Get<FogsConfig>(); }
    BoatConfig& Boat() const { return Get<BoatConfig>(); }
    AudioConfig& Audio() const { return Get<AudioConfig>(); }
    TutorialConfig& Tutorial() const { return Get<TutorialConfig>(); }
    ShopConfig& Shop() const { return Get<ShopConfig>(); }
    GearsConfig& Gears() const { return Get<GearsConfig>(); }
    GearUpgradeConfig& GearUpgrade() const { return Get<GearUpgradeConfig>(); }
    QuestsConfig& Quests() const { return Get<QuestsConfig>(); }
    GachaConfig& Gacha() const { return Get<GachaConfig>(); }
    LevelsConfig& Levels() const { return Get<LevelsConfig>(); }
    FeatureConfig& Features() const { return Get<FeatureConfig>(); }
    LoginConfig& Login() const { return Get<LoginConfig>(); }
    AccountConfig& Account() const { return Get<AccountConfig>(); }
    CampaignConfig& Campaign() const { return Get<CampaignConfig>(); }
    BattlePassConfig& BattlePass() const { return Get<BattlePassConfig>(); }
    AdsConfigAsset& Ads() const { return Get<AdsConfigAsset>(); }
    QuickBuild& BuildInfo() const { return Get<QuickBuild>(); }
    RoguelikeConfig& Roguelike() const { return Get<RoguelikeConfig>(); }
    UIRewardConfig& UIReward() const { return Get<UIRewardConfig>(); }
    RandomConfigAsset& RandomRewards() const { return Get<RandomConfigAsset>(); }
    EventNewbieConfigAsset& EventNewbie() const { return Get<EventNewbieConfigAsset>(); }
    EventHeroConfigAsset& EventHero() const { return Get<EventHeroConfigAsset>(); }
    EventHero2ConfigAsset& EventHero2() const { return Get<EventHero2ConfigAsset>(); }
    IdleRewardConfigAsset& IdleReward() const { return Get<IdleRewardConfigAsset>(); }
    AutoShowPopupConfigAsset& AutoShowPopup() const { return Get<AutoShowPopupConfigAsset>(); }
    SkillTreeConfigAsset& SkillTree() const { return Get<SkillTreeConfigAsset>(); }
    DungeonConfigAsset& Dungeon() const { return Get<DungeonConfigAsset>(); }
    TowerConfigAsset& Tower() const { return Get<TowerConfigAsset>(); }
    ItemSelectConfigAsset& ItemSelect() const { return Get<ItemSelectConfigAsset>(); }
    ServerConfig& Server() const { return Get<ServerConfig>(); }
    RuleConfigAsset& Rule() const { return Get<RuleConfigAsset>(); }
    ActiveRewardConfigAsset& ActiveReward() const { return Get<ActiveRewardConfigAsset>(); }
    FontConfigAsset& Font() const { return Get<FontConfigAsset>(); }
    BossRaidConfigAsset& BossRaid() const { return Get<BossRaidConfigAsset>(); }
    HalloweenConfigAsset& Halloween() const { return Get<HalloweenConfigAsset>(); }
    ChristmasConfigAsset& Christmas() const { return Get<ChristmasConfigAsset>(); }
    RollingConfigAsset& Rolling() const { return Get<RollingConfigAsset>(); }
    EventStaminaConfigAsset& EventStamina() const { return Get<EventStaminaConfigAsset>(); }
    IAPPassConfigAsset& IAPPass() const { return Get<IAPPassConfigAsset>(); }
    RougelikeConfigAsset& Rougelike() const { return Get<RougelikeConfigAsset>(); }

    // The icon views of reward kinds that have their own; every other kind uses templateBaseItem.
    TemplateKey templateBaseItem;
    TemplateKey templateCommander;
    TemplateKey templateGear;
    TemplateKey templateItemSelect;
    TemplateKey gearMaterial;
    TemplateKey templateCommanderCard;

    FIELDS(GameConfig, templateBaseItem, templateCommander, templateGear, templateItemSelect, gearMaterial,
           templateCommanderCard)

private:
    struct Instance {
        const ConfigMember* member;
        std::unique_ptr<void, void (*)(void*)> value;
    };

    void* Find(const void* key) const;

    std::string _folder;
    std::vector<Instance> _members;
    OrderedMap<AtlasType, std::shared_ptr<SpriteAtlas>> _atlas;
};

} // namespace ostrabay
