// The driver's look at what the player reads: texts that spill out of their boxes or past the edge of the scroll view
// they lie in, term keys shown as they are, and terms that have no text, on shown and hidden labels alike.
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <regex>
#include <set>

namespace ostrabay {
namespace {

// Canvas units a text may reach past its box: the rounding of glyph metrics, not a visible spill.
constexpr float OverflowTolerance = 2;

// The first parts of the term keys ("ui", "noti", "item"...): a word of the form "ui/..." in a shown text is a key.
const std::set<std::string, std::less<>>& TermFamilies() {
    static const std::set<std::string, std::less<>> families = [] {
        std::set<std::string, std::less<>> found;
        for (const auto& [key, text] : Shared<Localization>().TermsOf("English"))
            if (const size_t slash = key.find('/'); slash != std::string::npos)
                found.insert(key.substr(0, slash));
        return found;
    }();
    return families;
}

std::optional<std::string> RawKeyIn(const std::string& text) {
    static const std::regex key(R"(([a-z][a-z0-9_]*)/[a-z0-9_.]+)");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), key); match != std::sregex_iterator(); ++match) {
        const size_t at = static_cast<size_t>(match->position(0));
        const bool startsWord = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
        if (startsWord && TermFamilies().contains((*match)[1].str()))
            return match->str(0);
    }
    return std::nullopt;
}

Json Pair(Vec2 value) {
    return Json::MakeArray({Json(std::lround(value.x)), Json(std::lround(value.y))});
}

// Where the text's lines fall on the world's plane.
Rect TextBounds(const Label& label, const TextLayout& layout) {
    const Vec2 topLeft = layout.TopLeftIn(label.rectTransform().rect());
    const Rect lines{topLeft.x, topLeft.y - layout.size.y, layout.size.x, layout.size.y};
    return label.rectTransform().worldAffine().Bounds(lines);
}

// A text in a scroll view's content may lie anywhere along the way it scrolls, but across it the viewport cuts off
// what passes its edge: a box that grows with its text can push the content wider than the view, though the text
// fits its own box. Gives the viewport's path when the text reaches past it that way.
std::optional<std::string> PastScrollEdge(const Label& label, const TextLayout& layout) {
    const Node* parent = label.node().parent();
    const ScrollView* view = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
    if (!view || (view->horizontal() && view->vertical()))
        return std::nullopt;
    const RectTransform& viewport = view->viewport();
    const Rect edges = viewport.worldAffine().Bounds(viewport.rect());
    const Rect text = TextBounds(label, layout);
    // The tolerance is in canvas units, and the world's plane may be scaled from the canvas.
    const float tolerance = OverflowTolerance * viewport.worldAffine().stretch().x;
    const bool across = view->vertical() ? text.x < edges.x - tolerance || text.max().x > edges.max().x + tolerance
                                         : text.y < edges.y - tolerance || text.max().y > edges.max().y + tolerance;
    if (!across)
        return std::nullopt;
    return viewport.node().path();
}

void Check(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 0);
    std::vector<Json> overflows;
    std::vector<Json> pastViews;
    std::vector<Json> rawKeys;
    std::vector<Json> missingTerms;
    // Wherever a text was to show a term that has none, shown or hidden, and though code has set other text since.
    for (const auto& [term, where] : Shared<Localization>().missingTerms())
        missingTerms.push_back(Json::MakeObject({{"path", where}, {"term", term}}));
    for (Node* scene : Scene::all())
        for (const Label* label : scene->GetComponentsInChildren<Label>()) {
            if (!label->isActiveAndEnabled() || label->text().empty())
                continue;
            const std::string path = label->node().path();
            if (const std::optional<std::string> key = RawKeyIn(label->text()))
                rawKeys.push_back(Json::MakeObject({{"path", path}, {"text", label->text()}, {"key", *key}}));
            const std::shared_ptr<const TextLayout> layout = label->layout();
            const Vec2 box = label->rectTransform().size();
            const Vec2 size = layout->size;
            if (size.x > box.x + OverflowTolerance || size.y > box.y + OverflowTolerance)
                overflows.push_back(Json::MakeObject(
                    {{"path", path}, {"text", label->text()}, {"box", Pair(box)}, {"size", Pair(size)}}));
            else if (const std::optional<std::string> view = PastScrollEdge(*label, *layout))
                pastViews.push_back(Json::MakeObject({{"path", path}, {"text", label->text()}, {"view", *view}}));
        }
    answer.Set("overflows", Json::MakeArray(std::move(overflows)));
    answer.Set("pastViews", Json::MakeArray(std::move(pastViews)));
    answer.Set("rawKeys", Json::MakeArray(std::move(rawKeys)));
    answer.Set("missingTerms", Json::MakeArray(std::move(missingTerms)));
}

} // namespace

REGISTER_DRIVE_COMMAND(check, "check", "", Check);

} // namespace ostrabay
