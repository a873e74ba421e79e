/*
 * Makes one instance of each registered config, fills it from its JSON file and hands it out by
 * type. The constructor does the making and reading, RuntimeInit then lets members bind to one
 * another step by step, and Init separately loads the sprite atlases in batches. Lookups compare
 * the address that KeyOf gives each type, so no type names are compared at run time.
 */
#include "data/config/GameConfig.h"

#include "data/config/ConfigMember.h"
#include "data/items/BaseItem.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Serialize.h"

#include <algorithm>
#include <stdexcept>

namespace ostrabay {

namespace {

// A local static is built on first use, so a registration made while another .cpp file's statics
// initialize finds a ready vector, whatever the order of the files.
std::vector<ConfigMember>& Registered() {
    static std::vector<ConfigMember> members;
    return members;
}

// Items compare their text ids, and a config that leaves one out means none: read it as empty, as code makes them.
void GiveItemsTheirEmptyTextId(Typed value) {
    WalkValue(value, [](Typed inner, const std::string&) {
        if (inner.type->id == typeid(BaseItem) && inner.address) {
            BaseItem& item = *static_cast<BaseItem*>(inner.address);
            if (!item.IdString)
                item.IdString.emplace();
        }
    });
}

void LoadConfigFile(const std::string& path, Typed value) {
    LoadJson(path, value);
    GiveItemsTheirEmptyTextId(value);
}

} // namespace

// The result exists so that REGISTER_CONFIG can run the call as the initializer of a static bool.
bool ConfigMember::Register(const ConfigMember& member) {
    Registered().push_back(member);
    return true;
}

const std::vector<ConfigMember>& ConfigMember::All() {
    return Registered();
}

GameConfig::GameConfig(std::string folder) : _folder(std::move(folder)) {
    const std::string ownFile = _folder + "/GameConfig.json";
    if (Content::Exists(ownFile))
        LoadConfigFile(ownFile, TypedOf(*this));
    // Each instance keeps a pointer into the registration list. All registrations must be done by
    // now, as a later one could move the list's elements.
    for (const ConfigMember& member : ConfigMember::All()) {
        _members.push_back({&member, {member.create(), member.destroy}});
        const std::string path = _folder + "/" + std::string(member.file) + ".json";
        if (Content::Exists(path))
            LoadConfigFile(path, member.typed(_members.back().value.get()));
        else
            Log::Warning("GameConfig | {0} is missing: {1} keeps the values of a new config", path, member.name);
    }
}

// Members go in the reverse of their making.
GameConfig::~GameConfig() {
    // A vector's own destructor promises no order for its elements, so they are popped from the
    // back one by one.
    while (!_members.empty())
        _members.pop_back();
}

void* GameConfig::Find(const void* key) const {
    const auto found = std::ranges::find(_members, key, [](const Instance& each) { return each.member->key; });
    if (found == _members.end())
        throw std::logic_error("the config registry has no member of that type");
    return found->value.get();
}

void GameConfig::RuntimeInit() {
    // Starts at Troops, so members with step None are passed over. Within one step, members run in
    // registration order, which the language does not fix between .cpp files: two members of the
    // same step must not rely on each other.
    for (int step = static_cast<int>(ConfigInitStep::Troops); step <= static_cast<int>(ConfigInitStep::Roguelike);
         ++step)
        for (const Instance& each : _members)
            if (static_cast<int>(each.member->step) == step && each.member->runtimeInit)
                each.member->runtimeInit(each.value.get(), *this);
}

Task<> GameConfig::Init() {
    std::vector<AtlasType> types = EnumValues<AtlasType>();
    std::ranges::sort(types);
    std::vector<std::string> names;
    for (AtlasType type : types)
        names.push_back(EnumName(type));
    co_await LoadSpriteAtlasesInChunks(std::move(names), AtlasChunkSize);
}

Task<> GameConfig::LoadSpriteAtlasesInChunks(std::vector<std::string> atlasKeys, int chunkSize) {
    // With 45 keys and a chunkSize of 20, the batches are 0-19, 20-39 and 40-44. chunkSize must be
    // above 0, or i would never advance.
    for (size_t i = 0; i < atlasKeys.size(); i += chunkSize) {
        const size_t end = std::min(atlasKeys.size(), i + chunkSize);
        std::vector<Task<std::shared_ptr<SpriteAtlas>>> loads;
        for (size_t k = i; k < end; ++k)
            loads.push_back(LoadSpriteAtlasAsync(atlasKeys[k]));
        co_await WhenAll(loads);
        for (const auto& load : loads) {
            const std::shared_ptr<SpriteAtlas>& atlas = load.result();
            if (!atlas)
                continue;
            // By its name only: a number would parse as a kind too.
            const std::optional<AtlasType> type = ParseEnum<AtlasType>(atlas->name());
            // A name such as "3" may parse, but the kind's own name then differs from it and is
            // refused.
            if (!type || EnumName(*type) != atlas->name() || _atlas.contains(*type))
                throw ContentError("art/" + atlas->name(), 0, "this atlas is no kind of AtlasType, or came twice");
            _atlas[*type] = atlas;
        }
        co_await NextFrame();
    }
}

// Takes the key by value, so the coroutine holds its own copy. A ContentError becomes a null
// result, which the batch loader skips; other exceptions still reach the caller.
Task<std::shared_ptr<SpriteAtlas>> GameConfig::LoadSpriteAtlasAsync(std::string key) {
    std::shared_ptr<SpriteAtlas> atlas;
    try {
        atlas = std::make_shared<SpriteAtlas>(key);
    } catch (const ContentError& error) {
        Log::Warning(error.what());
    }
    if (!atlas || atlas->spriteCount() == 0) {
        Log::Error("Failed to load SpriteAtlas: " + key);
        atlas.reset();
    }
    co_return atlas;
}

const SpriteAtlas& GameConfig::GetAtlas(AtlasType type) const {
    // Static, so that the returned reference stays valid after the call.
    static const SpriteAtlas empty;
    const std::shared_ptr<SpriteAtlas>* atlas = _atlas.Find(type);
    return atlas ? **atlas : empty;
}

} // namespace ostrabay
