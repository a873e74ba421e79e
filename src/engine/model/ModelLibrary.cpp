/*
 * Keeps finished meshes under a text made of the model, the detail and the palette, and runs a
 * fresh ModelBuilder when that text is new.
 */
#include "engine/model/ModelLibrary.h"

#include "engine/core/Content.h"
#include "engine/model/ModelBuilder.h"

#include <fmt/format.h>

namespace ostrabay {

std::shared_ptr<const ModelMesh> ModelLibrary::Get(std::string_view key, ModelDetail detail,
                                                   const ModelPalette& palette) {
    std::string name = fmt::format("{}|{}", key, EnumName(detail));
    // The palette is a sorted map, so equal palettes spell the same name.
    for (const auto& [colorName, color] : palette)
        name += fmt::format("|{}={}", colorName, color.ToText());
    if (const auto found = _meshes.find(name); found != _meshes.end())
        return found->second;
    auto mesh = std::make_shared<const ModelMesh>(ModelBuilder(detail, palette).Build(key));
    // Reached only if the build did not throw, so failures are not remembered.
    _meshes.emplace(std::move(name), mesh);
    return mesh;
}

bool ModelLibrary::Exists(std::string_view key) const {
    return Content::Exists(std::string(key) + ".xml");
}

void ModelLibrary::Clear() {
    // Meshes that callers still hold live on.
    _meshes.clear();
}

} // namespace ostrabay
