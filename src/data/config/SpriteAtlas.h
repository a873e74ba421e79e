// The sprites of one folder of content/art/, loaded together and kept for the whole run.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/draw/Sprite.h"

#include <string>
#include <string_view>

namespace ostrabay {

class SpriteAtlas {
public:
    SpriteAtlas() = default;
    // Loads every sprite of the folder; throws ContentError for a broken one.
    explicit SpriteAtlas(std::string name);

    const std::string& name() const { return _name; }
    int spriteCount() const { return static_cast<int>(_sprites.size()); }

    // The empty sprite, which draws nothing, when the atlas has no sprite of that name.
    Sprite GetSprite(std::string_view spriteName) const;

private:
    std::string _name;
    OrderedMap<std::string, Sprite> _sprites;
};

} // namespace ostrabay
