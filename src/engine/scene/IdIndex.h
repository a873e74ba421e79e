// Finds what an id means to a component while a template is being built.
#pragma once

#include "engine/scene/Blueprint.h"
#include "engine/scene/Node.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace ostrabay {

class IdIndex {
public:
    struct Query {
        std::string_view id;
        const ReferenceType& type;
        // Where the asking component was written; see `Blueprint::Place`.
        int scope;
    };

    void Add(Node& node, const Blueprint& plan) { _plans[&node] = &plan; }

    // The nodes or components under `from` (itself included) that answer to the id, in document order. Those outside
    // nested widgets come first; failing that, those written in the asker's own part or template.
    std::vector<Object*> FindInside(Node& from, const Query& query) const;

    // For an id that the template spells out: "." is `from`, "a/b" is b inside a, and the search widens through the
    // ancestors and into widgets until something is found.
    std::vector<Object*> FindAnywhere(Node& from, const Query& query) const;

private:
    enum class Reach { OutsideWidgets, SameScope, All };

    void Collect(Node& node, bool isStart, std::string_view id, int scope, Reach reach,
                 std::vector<Node*>& found) const;
    std::vector<Object*> Search(Node& from, const Query& query, std::initializer_list<Reach> reaches) const;

    std::unordered_map<const Node*, const Blueprint*> _plans;
};

} // namespace ostrabay
