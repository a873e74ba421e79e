// The windows that UISetting.json lists: each one's template carries on its root the class of that window, and each
// stands in a group, without which it is never built. A template that does not build is the templates rule's.

#include "content_check/ContentRule.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "ui/window/UISetting.h"
#include "ui/window/Window.h"

#include <set>

namespace ostrabay {
namespace {

void CheckWindows(ContentReport& report) {
    const UISetting setting = UISetting::Load();
    const std::string file = UISetting::File;
    std::set<WindowID> grouped;
    for (const auto& [group, ids] : setting.groups)
        grouped.insert(ids.begin(), ids.end());
    for (const auto& [id, key] : setting.windows) {
        const std::string name = EnumName(id);
        const std::string entry = Format("\"{0}\": \"", name);
        if (!grouped.contains(id))
            report.AddAt(file, entry, Format("{0} stands in no group, so it is never built", name));
        Node* root = nullptr;
        try {
            root = &Instantiate(key, nullptr, StartAs::Inactive);
        } catch (const ContentError&) {
            continue; // the templates rule reports it
        }
        const Window* window = root->GetComponent<Window>();
        if (!window)
            report.AddAt(file, entry, Format("{0}: {1} carries no window on its root", name, key));
        else if (!window->IsFor(id))
            report.AddAt(file, entry, Format("{0}: {1} holds another window's class", name, key));
        root->Destroy();
    }
}

} // namespace

REGISTER_CONTENT_RULE("windows", CheckWindows);

} // namespace ostrabay
