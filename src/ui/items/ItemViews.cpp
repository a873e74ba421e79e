/*
 * One shared map serves both functions. Registering a kind again replaces its view.
 */
#include "ui/items/ItemViews.h"

#include "engine/core/Shared.h"

#include <map>

namespace ostrabay::ItemViews {
namespace {

struct Registry {
    std::map<RewardID, TemplateKey> views;
};

} // namespace

void Register(RewardID type, TemplateKey view) {
    Shared<Registry>().views[type] = std::move(view);
}

const TemplateKey& TemplateOf(RewardID type) {
    const auto& views = Shared<Registry>().views;
    const auto found = views.find(type);
    // A reference into the map, which stays valid when other kinds are added.
    return found == views.end() ? Default : found->second;
}

} // namespace ostrabay::ItemViews
