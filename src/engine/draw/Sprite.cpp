#include "engine/draw/Sprite.h"

#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/draw/SvgDocument.h"

#include <map>

namespace ostrabay {
namespace {

constexpr std::string_view Folder = "art/";
constexpr std::string_view Extension = ".svg";

struct LoadedSprites {
    std::map<std::string, Sprite, std::less<>> byKey;
};

std::string FileOf(std::string_view key) {
    return std::string(Folder).append(key).append(Extension);
}

SpriteSlice ReadSlice(const SvgDocument& document) {
    const Vec4 borders = document.drawing().Get("data-slice", Vec4(0));
    const SpriteSlice slice{borders[0], borders[1], borders[2], borders[3]};
    if (std::min({slice.left, slice.top, slice.right, slice.bottom}) < 0 ||
        slice.left + slice.right > document.viewBox().width || slice.top + slice.bottom > document.viewBox().height)
        document.drawing().Fail("the borders of data-slice do not fit in the viewBox");
    return slice;
}

Sprite Read(std::string_view key, const std::string& file) {
    const SvgDocument document(file);
    return Sprite({std::string(key), document.viewBox().size(), ReadSlice(document),
                   document.Enclose(TextOf(document.drawing()), document.viewBox()), nullptr});
}

} // namespace

Sprite::Sprite(SpriteSource source) : _source(std::make_shared<const SpriteSource>(std::move(source))) {}

Sprite Sprite::Load(std::string_view key) {
    const Sprite sprite = Find(key);
    if (!sprite)
        throw ContentError(FileOf(key), 0, "there is no such sprite");
    return sprite;
}

Sprite Sprite::Find(std::string_view key) {
    auto& sprites = Shared<LoadedSprites>().byKey;
    if (const auto found = sprites.find(key); found != sprites.end())
        return found->second;
    const std::string file = FileOf(key);
    return Content::Exists(file) ? sprites.emplace(key, Read(key, file)).first->second : Sprite();
}

std::optional<Sprite> Sprite::FromText(std::string_view key) {
    const Sprite sprite = Find(key);
    return sprite || key.empty() ? std::optional(sprite) : std::nullopt;
}

std::vector<std::string> Sprite::KeysOf(std::string_view atlas) {
    std::vector<std::string> keys = Content::List(std::string(Folder).append(atlas), Extension);
    for (std::string& key : keys)
        key = key.substr(Folder.size(), key.size() - Folder.size() - Extension.size());
    return keys;
}

Sprite Sprite::FromTexture(std::string key, Vec2 size, std::function<unsigned()> texture) {
    return Sprite({std::move(key), size, {}, {}, std::move(texture)});
}

const SpriteSource& Sprite::source() const {
    static const SpriteSource empty;
    return _source ? *_source : empty;
}

} // namespace ostrabay
