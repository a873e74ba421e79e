// Every template of the content, the windows of content/ui as well as the boats, troops, effects and scenes: each one
// builds as the game builds it, switched off so that no hook runs, with every element, attribute, sprite, part and
// binding in it read, and every term that its texts name has a text. A kit that does not parse breaks every one of
// them. The window list names only templates that exist. A template whose root is a <part> is built where it is used,
// with what that use gives it. The models, the clips and the puppets are XML of other kinds, which their own rules
// read.

#include "content_check/ContentRule.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Markup.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "ui/window/UISetting.h"

#include <algorithm>

namespace ostrabay {

namespace {

constexpr std::string_view KitSuffix = ".kit.xml";
constexpr std::string_view OtherKinds[] = {"models/", "animations/", "puppets/"};

// Where the term is written in the template itself, else the file alone: a part of a kit may have set it.
void CheckTerms(const std::string& file, const Node& root, ContentReport& report) {
    for (const Label* label : root.GetComponentsInChildren<Label>(true)) {
        if (!label->term().empty() && !Shared<Localization>().HasTerm(label->term())) {
            const std::string written = Content::Read(file);
            const char quote = written.find("\"" + label->term() + "\"") != std::string::npos ? '"' : '\'';
            report.AddAt(file, quote + label->term() + quote, "no text for the term " + label->term());
        }
    }
}

void CheckTemplates(ContentReport& report) {
    Node& holder = Node::Create("templates", nullptr, false);
    for (const std::string& file : Content::List("", ".xml")) {
        if (file.ends_with(KitSuffix) ||
            std::ranges::any_of(OtherKinds, [&](std::string_view folder) { return file.starts_with(folder); }))
            continue;
        try {
            if (Markup::Load(file).tag == "part")
                continue;
            CheckTerms(file, Instantiate(file.substr(0, file.size() - 4), &holder, StartAs::Inactive), report);
        } catch (const ContentError& error) {
            // A broken kit is the same problem for every template, and is reported once.
            report.Add(error.file, error.line, error.problem);
        }
        holder.DestroyChildren();
        Scene::FinishPendingDestruction();
    }
    holder.Destroy();
    Scene::FinishPendingDestruction();
    try {
        UISetting::Load();
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
    }
}

} // namespace

REGISTER_CONTENT_RULE("templates", CheckTemplates);

} // namespace ostrabay
