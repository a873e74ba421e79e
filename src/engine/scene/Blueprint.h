// A template with its parts, styles and parameters worked out: what is left is one plan for each node.
#pragma once

#include "engine/core/Markup.h"

#include <string>
#include <vector>

namespace ostrabay {

struct Blueprint {
    // Where something was written.
    struct Place {
        std::string file;
        int line = 0;
        // Tells one use of a part or template from another.
        int scope = 0;

        [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(file, line, problem); }
    };

    struct Setting {
        std::string name;
        std::string value;
        Place place;
    };

    struct ComponentPlan {
        const NamedType* type;
        Place place;
        // Its `<Component ...>` elements, whose attributes and children are for this component alone.
        std::vector<Markup> elements;
    };

    // Throws `ContentError`.
    static Blueprint Load(const std::string& key);
    // Without the kits, no part or style is known.
    static Blueprint Expand(const Markup& root, bool usesKits = true);

    std::string tag;
    Place place;
    // The outermost first: that one is the node's name.
    std::vector<Setting> ids;
    // In the order they apply.
    std::vector<Setting> settings;
    std::vector<ComponentPlan> components;
    // Has a component beyond its element's own, which makes the ids under it that component's business.
    bool isWidget = false;
    std::vector<Blueprint> children;
};

} // namespace ostrabay
