// How the config registry makes, reads and prepares one member config; included by the member's .cpp file.
#pragma once

#include "data/config/GameConfig.h"
#include "engine/core/TypeInfo.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ostrabay {

// The steps of GameConfig::RuntimeInit, in the order they run: a step may rely only on the steps before it.
enum class ConfigInitStep { None, Troops, Upgrades, Gears, Levels, Shop, UIReward, Dungeon, Roguelike };

struct ConfigMember {
    const void* key;       // GameConfig::KeyOf of the type.
    std::string_view name; // The type's name, for messages.
    std::string_view file; // Under content/config/, without ".json".
    ConfigInitStep step = ConfigInitStep::None;
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    Typed (*typed)(void* member) = nullptr;
    void (*runtimeInit)(void* member, const GameConfig& config) = nullptr;

    static bool Register(const ConfigMember& member);
    // In the order of registration.
    static const std::vector<ConfigMember>& All();
};

namespace detail {

template <class T, auto Method = nullptr>
ConfigMember MakeConfigMember(std::string_view name, std::string_view file,
                              ConfigInitStep step = ConfigInitStep::None) {
    ConfigMember member{GameConfig::KeyOf<T>(), name, file, step};
    member.create = []() -> void* { return new T(); };
    member.destroy = [](void* value) { delete static_cast<T*>(value); };
    member.typed = [](void* value) { return TypedOf(*static_cast<T*>(value)); };
    // A step may take the registry, to find the other members that it refers to.
    if constexpr (std::is_invocable_v<decltype(Method), T&, const GameConfig&>)
        member.runtimeInit = [](void* value, const GameConfig& config) { (static_cast<T*>(value)->*Method)(config); };
    else if constexpr (Method != nullptr)
        member.runtimeInit = [](void* value, const GameConfig&) { (static_cast<T*>(value)->*Method)(); };
    return member;
}

} // namespace detail

} // namespace ostrabay

// In the .cpp file of a member config: its type, its file under content/config/ without ".json", and if it has one,
// its step of RuntimeInit and the method that the step calls.
#define REGISTER_CONFIG(Type, file)                                                                                    \
    [[maybe_unused]] static const bool isRegisteredConfig##Type =                                                      \
        ::ostrabay::ConfigMember::Register(::ostrabay::detail::MakeConfigMember<Type>(#Type, file))
#define REGISTER_CONFIG_STEP(Type, file, step, method)                                                                 \
    [[maybe_unused]] static const bool isRegisteredConfig##Type = ::ostrabay::ConfigMember::Register(                  \
        ::ostrabay::detail::MakeConfigMember<Type, &Type::method>(#Type, file, ::ostrabay::ConfigInitStep::step))
