// Which icon view shows each kind of item: the features that own a kind register its view; every other kind uses the
// default view.
#pragma once

#include "data/ids/RewardID.h"
#include "engine/scene/TemplateKey.h"

namespace ostrabay::ItemViews {

// The default view, an `IBaseItem`.
inline const TemplateKey Default{"ui/items/ItemIcon"};

void Register(RewardID type, TemplateKey view);
const TemplateKey& TemplateOf(RewardID type);

} // namespace ostrabay::ItemViews
