/*
 * Loads the sprites of one folder and keeps them by their own names; of two sprites with the same
 * name, the later one stays.
 */
#include "data/config/SpriteAtlas.h"

namespace ostrabay {

SpriteAtlas::SpriteAtlas(std::string name) : _name(std::move(name)) {
    for (const std::string& key : Sprite::KeysOf(_name)) {
        Sprite sprite = Sprite::Load(key);
        _sprites[sprite.name()] = std::move(sprite);
    }
}

Sprite SpriteAtlas::GetSprite(std::string_view spriteName) const {
    const Sprite* sprite = _sprites.Find(std::string(spriteName));
    return sprite ? *sprite : Sprite();
}

} // namespace ostrabay
