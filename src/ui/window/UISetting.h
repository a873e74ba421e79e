// Which windows exist and how they are grouped: read from content/ui/UISetting.json.
#pragma once

#include "data/ids/WindowID.h"
#include "engine/core/Fields.h"
#include "ui/window/GroupID.h"

#include <map>
#include <string>
#include <vector>

namespace ostrabay {

struct UISetting {
    static constexpr const char* File = "ui/UISetting.json";

    // A group's list is its build order, and so its draw order: later windows stand in front.
    std::map<GroupID, std::vector<WindowID>> groups;
    // The template of each window that has been built; a listed id without one is left out of its group.
    std::map<WindowID, std::string> windows;

    // Reads the file; a broken one, or one that names a template that does not exist, throws ContentError naming it and
    // the line.
    static UISetting Load(const std::string& path = File);

    // Authoring check: logs "{0} duplicated!" for each entry whose id stands twice or more in its group's list.
    void CheckDuplicates() const;

    FIELDS(UISetting, groups, windows)
};

} // namespace ostrabay
