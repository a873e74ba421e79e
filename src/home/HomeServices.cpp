#include "home/HomeServices.h"

#include "engine/core/Shared.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "home/unlock/GotoWindowTypeExt.h"
#include "ui/UIServices.h"
#include "ui/badges/NotiRules.h"

namespace ostrabay::HomeServices {

void Register() {
    Shared<UIServices>().gotoWindow = [](GotoWindowType type) { GotoWindowTypeExt::Goto(type); };
    NotiRules::SetUnlockCheck([](FeatureType type) { return FeaturedTypeExtension::IsUnlockFeature(type, false); });
}

} // namespace ostrabay::HomeServices
