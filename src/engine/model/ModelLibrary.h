// Builds models from their descriptions under content/models/ and keeps what it built. Use Shared<ModelLibrary>().
// docs/world.md describes the format. Nothing here needs a GL context.
#pragma once

#include "engine/core/Color.h"
#include "engine/model/ModelMesh.h"
#include "engine/render/Quality.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ostrabay {

// Colours by name that one renderer gives its model, in place of the model's own.
using ModelPalette = std::map<std::string, Color>;

class ModelLibrary {
public:
    // `key` is "models/NAME". Throws `ContentError` with the file and line of what is wrong.
    std::shared_ptr<const ModelMesh> Get(std::string_view key, ModelDetail detail, const ModelPalette& palette = {});
    bool Exists(std::string_view key) const;

    // Forgets what was built, for content that has changed.
    void Clear();

private:
    std::map<std::string, std::shared_ptr<const ModelMesh>, std::less<>> _meshes;
};

} // namespace ostrabay
