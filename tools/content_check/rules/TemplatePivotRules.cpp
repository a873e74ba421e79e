// An anchor gives its own pivot (`top` the middle of the top edge), so a template writes a pivot only where it differs:
// one written after its anchor that says the same is said twice.

#include "content_check/ContentRule.h"
#include "engine/core/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Markup.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace ostrabay {
namespace {

std::optional<Vec2> WrittenPivot(const std::string& value) {
    if (value.find("${") != std::string::npos)
        return std::nullopt;
    if (const std::optional<float> both = ParseText<float>(value))
        return Vec2(*both);
    return ParseText<Vec2>(value);
}

void CheckElement(const Markup& element, ContentReport& report) {
    std::optional<Vec2> anchorPivot;
    std::string anchor;
    for (const Markup::Attribute& attribute : element.attributes) {
        if (attribute.name == "anchor") {
            anchor = attribute.value;
            anchorPivot = RectTransform::AnchorPivot(attribute.value);
        } else if (attribute.name == "pivot" && anchorPivot && WrittenPivot(attribute.value) == anchorPivot) {
            report.Add(element.file, element.line,
                       Format("pivot=\"{0}\" is the pivot that anchor=\"{1}\" gives", attribute.value, anchor));
        }
    }
    for (const Markup& child : element.children)
        CheckElement(child, report);
}

void CheckPivots(ContentReport& report) {
    for (const std::string& path : Content::List("ui", ".xml")) {
        try {
            CheckElement(Markup::Load(path), report);
        } catch (const ContentError&) {
            // The templates' own rule reports a file that does not parse.
        }
    }
}

} // namespace

REGISTER_CONTENT_RULE("template pivots", CheckPivots);

} // namespace ostrabay
