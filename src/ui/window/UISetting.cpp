/*
 * Loads the window setting from JSON, rejecting template names that do not exist, and can report
 * ids repeated within a group.
 */
#include "ui/window/UISetting.h"

#include "engine/core/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Serialize.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace ostrabay {

UISetting UISetting::Load(const std::string& path) {
    // The parsed tree is kept beside the typed setting because only its nodes carry the line
    // numbers for the error below.
    const Json root = Json::Parse(Content::Read(path), path);
    UISetting setting;
    ReadJson(root, TypedOf(setting), JsonStyle::Authored, path);
    // Else the window would be found missing only when its group is built, far from the line that names it.
    if (const Json* windows = root.Find("windows"); windows && windows->kind == Json::Kind::Object)
        for (size_t i = 0; i < windows->keys.size(); ++i)
            if (const Json& key = windows->items[i]; !TemplateExists(TemplateKey(key.text)))
                throw ContentError(path, key.line,
                                   Format("the window {0} has no template {1}", windows->keys[i], key.text));
    return setting;
}

// Counts afresh for each entry, so a list of A, B, A logs A twice. An id shared by two different
// groups is not reported.
void UISetting::CheckDuplicates() const {
    for (const auto& [group, ids] : groups)
        for (const WindowID id : ids)
            if (std::count(ids.begin(), ids.end(), id) > 1)
                Log::Error("{0} duplicated!", EnumName(id));
}

} // namespace ostrabay
