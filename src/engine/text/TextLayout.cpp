/*
 * Finds or makes the layout for a text, style, box and language. TextLayout::Of builds the key and
 * looks it up in a shared cache; on a miss LayOut shapes the text once and, if the style has a
 * minimum size, tries smaller sizes until it fits. Layouts are const and shared, so one that is
 * still held survives the clearing of the cache.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Shared.h"
#include "engine/text/Localization.h"
#include "engine/text/ShapedText.h"

#include <unordered_map>

namespace ostrabay {
namespace {

constexpr size_t MostCachedLayouts = 4096;
constexpr float ShrinkStep = 0.96f;
constexpr float SmallestSize = 1;

struct LayoutRequest {
    std::string text;
    TextStyle style;
    Vec2 box;
    std::string_view language;

    bool operator==(const LayoutRequest&) const = default;
};

struct HashRequest {
    size_t operator()(const LayoutRequest& request) const {
        // Requests that differ only in style, height or language get the same hash; the comparison
        // of all fields tells them apart.
        return std::hash<std::string>()(request.text) ^ std::hash<float>()(request.box.x);
    }
};

struct LayoutCache {
    std::unordered_map<LayoutRequest, std::shared_ptr<const TextLayout>, HashRequest> layouts;
};

TextLayout LayOut(const LayoutRequest& request) {
    const TextStyle& style = request.style;
    const ShapedText shaped(style.rich ? RichText::Parse(request.text, style.size) : RichText::Literal(request.text),
                            request.language);
    float size = style.size;
    // Ends at minSize whether the text fits or not: from 40 with a minimum of 38 it tries 40 and
    // 38.4, then settles on 38.
    while (style.minSize > 0 && size > style.minSize && !shaped.Fits(style, size, request.box))
        size = std::max(style.minSize, size * ShrinkStep);
    return shaped.Place(style, size, request.box.x);
}

} // namespace

std::shared_ptr<const TextLayout> TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box) {
    LayoutRequest request{std::string(text), style, box, Shared<Localization>().currentCode()};
    // Keeps the font size above zero, since the box is divided by it.
    request.style.size = std::max(style.size, SmallestSize);
    // What cannot change the outcome stays out of the key.
    if (style.minSize <= 0)
        request.box = {style.wrap ? box.x : Unbounded, Unbounded};

    auto& layouts = Shared<LayoutCache>().layouts;
    if (const auto found = layouts.find(request); found != layouts.end())
        return found->second;
    if (layouts.size() >= MostCachedLayouts)
        layouts.clear();
    auto layout = std::make_shared<const TextLayout>(LayOut(request));
    layouts.emplace(std::move(request), layout);
    return layout;
}

} // namespace ostrabay
