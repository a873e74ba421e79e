// The battle's named assets: every effect of config/Effects.json and every thrown object of config/TemplateHolder.json
// is authored and its template builds, and config/Assets.json holds a boat for each size class and a weather entry for
// each kind. A blank effect plays nothing without a word, so it is a problem here rather than a silent gap in a battle.

#include "content_check/ContentRule.h"
#include "data/battle/AssetHolder.h"
#include "data/battle/EffectsConfig.h"
#include "data/battle/TemplateHolder.h"
#include "data/ids/BoatID.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <type_traits>
#include <typeinfo>

namespace ostrabay {

namespace {

constexpr char EffectsFile[] = "config/Effects.json";
constexpr char TemplatesFile[] = "config/TemplateHolder.json";
constexpr char AssetsFile[] = "config/Assets.json";

// Building a template proves more than its file: every component, field and binding in it reads.
void CheckBuilds(const TemplateKey& key, ContentReport& report) {
    if (!Content::Exists(key.key + ".xml"))
        return; // The config rule names templates that do not exist.
    try {
        Instantiate(key).Destroy();
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
    }
}

// Each value of the kind `Named` in the config, an effect or a template, must name a template that builds.
template <class Config, class Named>
void CheckTemplates(const char* file, ContentReport& report) {
    Config config;
    try {
        config = LoadJson<Config>(file);
    } catch (const ContentError&) {
        return; // The config rule reports a file that does not read.
    }
    WalkValue(TypedOf(config), [&](Typed value, const std::string& path) {
        if (value.type->id != typeid(Named))
            return;
        const auto& named = *static_cast<const Named*>(value.address);
        const TemplateKey* key = nullptr;
        if constexpr (std::is_same_v<Named, EffectUnitConfig>)
            key = &named._template;
        else
            key = &named;
        if (!*key)
            report.Add(file, 0, path + " names no template");
        else
            CheckBuilds(*key, report);
    });
}

template <class Id>
void CheckCount(const std::vector<std::string>& list, std::string_view field, std::string_view kinds,
                ContentReport& report) {
    if (list.size() != EnumValues<Id>().size())
        report.AddAt(
            AssetsFile, field,
            Format("{0} has {1} entries, where there are {2} {3}", field, list.size(), EnumValues<Id>().size(), kinds));
}

void CheckBattleAssets(ContentReport& report) {
    CheckTemplates<EffectsConfig, EffectUnitConfig>(EffectsFile, report);
    CheckTemplates<TemplateHolder, TemplateKey>(TemplatesFile, report);
    try {
        const AssetHolder assets = LoadJson<AssetHolder>(AssetsFile);
        CheckCount<BoatID>(assets.boatsAR, "boatsAR", "boat size classes", report);
        CheckCount<WeatherID>(assets.weatherARs, "weatherARs", "weather kinds, None first", report);
    } catch (const ContentError&) {
    }
}

} // namespace

REGISTER_CONTENT_RULE("battle assets", CheckBattleAssets);

} // namespace ostrabay
