/*
 * Rewrites a parsed SVG into groups and shapes, and turns such trees back into text and then into
 * pixels. The constructor first surveys the whole tree for ids and gradients and only then
 * flattens it, since a use element may refer to something further down the file. Enclose wraps
 * shapes in a complete text with the gradients it needs, and RasterizeSvg adds the pixel size to
 * that text before drawing it. The Flattener points into the parsed tree, so it lives no longer
 * than the constructor.
 */
#include "engine/draw/SvgDocument.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

namespace ostrabay {
namespace {

constexpr std::string_view Opening = "<svg";
constexpr int DeepestUse = 16;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// The rasteriser takes a bare number for pixels even where SVG means a fraction of the shape.
std::string GradientText(Markup gradient) {
    // Fractions are SVG's default when gradientUnits is absent. An x1 of 0.25 becomes 25.000%, and
    // values already in percent stay as they are. The gradient came in by value, so the document's
    // own tree does not change.
    const bool usesFractions = gradient.Get<std::string>("gradientUnits", "") != "userSpaceOnUse";
    for (auto& [name, value] : gradient.attributes) {
        if (name == "href")
            name = "xlink:href";
        if (usesFractions && IsOneOf(name, {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) &&
            !value.ends_with('%'))
            value = fmt::format("{:.3f}%", gradient.Get<float>(name) * 100);
    }
    return TextOf(gradient);
}

// Works out what the rasteriser would silently get wrong: <use>, currentColor and the opacity of nested groups.
class Flattener {
public:
    // What an element hands down to its children. Flatten takes it by value, so nothing leaks from
    // one sibling to the next.
    struct Inherited {
        std::string color = "#000000";
        float opacity = 1;
        int useDepth = 0;
    };

    explicit Flattener(const Markup& root) { Survey(root); }

    const std::string& gradients() const { return _gradients; }

    Markup Flatten(const Markup& element, Inherited inherited) const {
        // This also updates `inherited` with the element's own colour and opacity, so it must come
        // before any child is flattened.
        Markup flat = CopyLook(element, inherited);
        if (element.tag == "use") {
            // The depth counts along one chain of references, not over the whole document, so many
            // uses side by side are fine. The seventeenth one inside another fails, which ends a
            // cycle before it can exhaust the stack.
            if (++inherited.useDepth > DeepestUse)
                element.Fail("<use> refers to itself");
            flat.children.push_back(Flatten(TargetOf(element), inherited));
        }
        for (const Markup& child : element.children) {
            // Other tags, such as defs, metadata and gradients, are dropped. A symbol is not in
            // the list either, so it is drawn only where a use element targets it.
            if (IsOneOf(child.tag, {"g", "use", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}))
                flat.children.push_back(Flatten(child, inherited));
        }
        return flat;
    }

private:
    void Survey(const Markup& element) {
        // The survey visits definitions too, so a forbidden element is refused even if nothing
        // refers to it.
        if (IsOneOf(element.tag, {"clipPath", "mask", "text", "image", "filter", "pattern", "style"}))
            element.Fail("<" + element.tag + "> cannot be drawn");
        if (IsOneOf(element.tag, {"linearGradient", "radialGradient"}))
            _gradients += GradientText(element);
        // The key includes the '#', to match links as they are written. If an id occurs twice, the
        // first one counts.
        if (const std::string* id = element.Find("id"))
            _byLink.emplace("#" + *id, &element);
        for (const Markup& child : element.children)
            Survey(child);
    }

    const Markup& TargetOf(const Markup& use) const {
        const std::string link = use.Get(use.Find("xlink:href") ? "xlink:href" : "href");
        const auto target = _byLink.find(link);
        if (target == _byLink.end())
            use.Fail("<use> refers to '" + link + "', which is not in this file");
        return *target->second;
    }

    static Markup CopyLook(const Markup& element, Inherited& inherited) {
        inherited.color = element.Get("color", inherited.color);
        // Opacities multiply on the way down: a path of 0.4 in a group of 0.5 is written with
        // 0.2000.
        inherited.opacity *= element.Get("opacity", 1.0f);

        Markup copy;
        copy.tag = IsOneOf(element.tag, {"svg", "use", "symbol"}) ? "g" : element.tag;
        copy.file = element.file;
        copy.line = element.line;
        for (const auto& [name, value] : element.attributes) {
            // The id goes because an element used twice would repeat it, and the other two are
            // written anew below. Everything else is kept, including data-slice on the root, which
            // sprites read from the finished drawing.
            if (!IsOneOf(name, {"id", "opacity", "transform"}))
                copy.attributes.push_back({name, value == "currentColor" ? inherited.color : value});
        }
        if (element.Find("opacity"))
            copy.attributes.push_back({"opacity", fmt::format("{:.4f}", inherited.opacity)});

        std::string transform = element.Get<std::string>("transform", "");
        // The offset comes after the element's own transform and so is subject to it: with
        // scale(2), an x of 10 moves the shape by 20.
        if (element.tag == "use" && (element.Find("x") || element.Find("y")))
            transform += fmt::format(" translate({} {})", element.Get("x", 0.0f), element.Get("y", 0.0f));
        if (!transform.empty())
            copy.attributes.push_back({"transform", transform});
        return copy;
    }

    std::map<std::string, const Markup*> _byLink;
    std::string _gradients;
};

} // namespace

SvgDocument::SvgDocument(const std::string& file) : SvgDocument(Markup::Load(file)) {}

SvgDocument::SvgDocument(const Markup& root) {
    if (root.tag != "svg")
        root.Fail("expected <svg>");
    const auto box = root.Get<Vec4>("viewBox");
    _viewBox = {box[0], box[1], box[2], box[3]};
    if (_viewBox.isEmpty())
        root.Fail("the viewBox is empty");

    const Flattener flattener(root);
    _drawing = flattener.Flatten(root, {});
    _gradients = flattener.gradients();
    // Only a direct child of the root counts, and without one the metadata stays empty.
    if (const auto found = std::ranges::find(root.children, "metadata", &Markup::tag); found != root.children.end())
        _metadata = *found;
}

std::string SvgDocument::Enclose(std::string_view shapes, const Rect& viewBox) const {
    // Switching off preserveAspectRatio lets the picture fill the requested width and height
    // exactly, even if rounding has changed its proportions slightly.
    return fmt::format(R"({} viewBox="{} {} {} {}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)", Opening,
                       viewBox.x, viewBox.y, viewBox.width, viewBox.height, _gradients, shapes);
}

std::string OpeningTagOf(const Markup& element) {
    std::string tag = "<" + element.tag;
    for (const auto& [name, value] : element.attributes)
        tag += " " + name + "=\"" + value + "\"";
    return tag + ">";
}

std::string TextOf(const Markup& element) {
    std::string text = OpeningTagOf(element);
    for (const Markup& child : element.children)
        text += TextOf(child);
    return text + "</" + element.tag + ">";
}

Bitmap RasterizeSvg(std::string_view svg, int width, int height) {
    // The text must begin with the characters of Opening, as that of Enclose does: they are cut
    // off and written again with the size behind them.
    const std::string sized =
        fmt::format(R"({} width="{}" height="{}"{})", Opening, width, height, svg.substr(Opening.size()));
    SDL_RWops* stream = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    // IMG_LoadSVG_RW leaves the stream open, so it is closed here, before the check, whether or
    // not the load succeeded.
    SDL_RWclose(stream);
    if (!surface)
        throw std::runtime_error(fmt::format("An SVG picture cannot be drawn: {}", SDL_GetError()));

    Bitmap bitmap(width, height);
    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
    // The surface may differ from the requested size, so only the part common to both is copied.
    for (int y = 0; y < std::min(height, surface->h); ++y)
        std::memcpy(&bitmap.At(0, y), rows + y * surface->pitch, static_cast<size_t>(std::min(width, surface->w)) * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

} // namespace ostrabay
