// Builds node trees from XML templates and from live nodes. docs/templates.md describes the format.
#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateKey.h"

#include <initializer_list>
#include <string>
#include <string_view>

// In a component's .cpp file, so that templates can name it and `Clone` can copy it.
#define REGISTER_COMPONENT(Type)                                                                                       \
    static_assert(std::is_base_of_v<::ostrabay::Component, Type>);                                                     \
    REGISTER_TYPE(Type)

// Makes `<tag>` stand for a node with the named components: `REGISTER_ELEMENT(image, "Rect", "Image");`
#define REGISTER_ELEMENT(tag, ...)                                                                                     \
    [[maybe_unused]] static const bool isRegisteredElement_##tag = ::ostrabay::RegisterElement(#tag, {__VA_ARGS__})

namespace ostrabay {

struct Markup;

bool RegisterElement(std::string_view tag, std::initializer_list<std::string_view> components);

// Whether a new tree's root starts as its source says, or switched off so that no hook runs yet.
enum class StartAs { Authored, Inactive };

bool TemplateExists(const TemplateKey& key);

// Without a parent the tree goes into the active scene. Throws `ContentError`, leaving nothing behind.
Node& Instantiate(const TemplateKey& key, Node* parent = nullptr, StartAs start = StartAs::Authored);

// The same, giving the root's component.
template <class T>
T& Instantiate(const TemplateKey& key, Node* parent = nullptr, StartAs start = StartAs::Authored) {
    return Instantiate(key, parent, start).RequireComponent<T>();
}

// Whether markup may use the parts and styles of the kits, or only plain elements: for a screen that must build even
// when a kit file is broken.
enum class Kits { Used, Ignored };

// The same from markup that code has made or parsed.
Node& InstantiateMarkup(const Markup& root, Node* parent = nullptr, StartAs start = StartAs::Authored,
                        Kits kits = Kits::Used);

// Drops a template from the cache.
void ReleaseTemplate(const TemplateKey& key);

// Copies a tree with its components' described fields. References inside the tree point into the copy.
// Components that are not registered were added by code, and are left out.
Node& Clone(const Node& original, Node* parent = nullptr, StartAs start = StartAs::Authored);

template <std::derived_from<Component> T>
T& Clone(const T& original, Node* parent = nullptr, StartAs start = StartAs::Authored) {
    return Clone(original.node(), parent, start).template RequireComponent<T>();
}

} // namespace ostrabay
