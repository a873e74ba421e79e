// The driver's look at what the player reads: texts that spill out of their boxes, term keys shown as they are, and
// terms that have no text, on shown and hidden labels alike.
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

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

void Check(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 0);
    std::vector<Json> overflows;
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
            const Vec2 box = label->rectTransform().size();
            const Vec2 size = label->layout()->size;
            if (size.x > box.x + OverflowTolerance || size.y > box.y + OverflowTolerance)
                overflows.push_back(Json::MakeObject(
                    {{"path", path}, {"text", label->text()}, {"box", Pair(box)}, {"size", Pair(size)}}));
        }
    answer.Set("overflows", Json::MakeArray(std::move(overflows)));
    answer.Set("rawKeys", Json::MakeArray(std::move(rawKeys)));
    answer.Set("missingTerms", Json::MakeArray(std::move(missingTerms)));
}

} // namespace

REGISTER_DRIVE_COMMAND(check, "check", "", Check);

} // namespace ostrabay
