// A cache of things loaded from content by key.
#pragma once

#include "engine/core/Shared.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ostrabay::Assets {

template <class T>
struct Cache {
    std::map<std::string, std::shared_ptr<const T>, std::less<>> byKey;
};

// Loads on first use through `static T T::Load(const std::string& key)`, which throws `ContentError` on failure.
template <class T>
std::shared_ptr<const T> Load(std::string_view key) {
    auto& cache = Shared<Cache<T>>().byKey;
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    std::shared_ptr<const T> asset(new T(T::Load(std::string(key))));
    return cache[std::string(key)] = std::move(asset);
}

template <class T>
bool IsLoaded(std::string_view key) {
    return Shared<Cache<T>>().byKey.contains(key);
}

// The asset lives on for as long as someone still holds it.
template <class T>
void Release(std::string_view key) {
    Shared<Cache<T>>().byKey.erase(std::string(key));
}

} // namespace ostrabay::Assets
