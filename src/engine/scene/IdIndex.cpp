/*
 * Finds nodes and components by id, using the blueprint plan of each node. Search tries one reach
 * after another and stops at the first that gives an object; Collect walks the tree for it, and
 * Provide picks the object of the wanted type.
 */
#include "engine/scene/IdIndex.h"

#include <algorithm>

namespace ostrabay {

namespace {

std::string_view WithoutUnderscore(std::string_view name) {
    // The bool counts as 0 or 1, so one leading underscore is cut and "_title" matches "title".
    return name.substr(name.starts_with('_'));
}

Object* Provide(Node& node, const ReferenceType& type) {
    if (type.Accepts(node))
        return &node;
    for (const auto& component : node.components())
        if (type.Accepts(*component))
            return component.get();
    return nullptr;
}

} // namespace

void IdIndex::Collect(Node& node, bool isStart, std::string_view id, int scope, Reach reach,
                      std::vector<Node*>& found) const {
    const auto plan = _plans.find(&node);
    // A node without a plan ends the walk, and nothing below it is looked at.
    if (plan == _plans.end())
        return;
    if (std::ranges::any_of(plan->second->ids, [&](const Blueprint::Setting& each) {
            return WithoutUnderscore(each.value) == WithoutUnderscore(id) &&
                   (reach != Reach::SameScope || each.place.scope == scope);
        }))
        found.push_back(&node);
    // A widget can be found itself, but its inside is closed to OutsideWidgets unless the search
    // starts there.
    if (isStart || reach != Reach::OutsideWidgets || !plan->second->isWidget)
        for (const auto& child : node.children())
            Collect(*child, false, id, scope, reach, found);
}

std::vector<Object*> IdIndex::Search(Node& from, const Query& query, std::initializer_list<Reach> reaches) const {
    const size_t slash = query.id.find('/');
    std::vector<Object*> objects;
    for (const Reach reach : reaches) {
        std::vector<Node*> nodes;
        Collect(from, true, query.id.substr(0, slash), query.scope, reach, nodes);
        for (Node* node : nodes) {
            // For "a/b", each node found as a becomes the start of a full search for b.
            if (slash != query.id.npos)
                std::ranges::copy(Search(*node, {query.id.substr(slash + 1), query.type, query.scope}, reaches),
                                  std::back_inserter(objects));
            else if (Object* object = Provide(*node, query.type))
                objects.push_back(object);
        }
        if (!objects.empty())
            break;
    }
    return objects;
}

std::vector<Object*> IdIndex::FindInside(Node& from, const Query& query) const {
    return Search(from, query, {Reach::OutsideWidgets, Reach::SameScope});
}

std::vector<Object*> IdIndex::FindAnywhere(Node& from, const Query& query) const {
    if (query.id == ".") {
        Object* object = Provide(from, query.type);
        return object ? std::vector{object} : std::vector<Object*>();
    }
    std::vector<Object*> objects;
    // Climbs until something is found or a parent has no plan, so the nearest match wins.
    for (Node* top = &from; objects.empty() && _plans.contains(top); top = top->parent())
        objects = Search(*top, query, {Reach::OutsideWidgets, Reach::SameScope, Reach::All});
    return objects;
}

} // namespace ostrabay
