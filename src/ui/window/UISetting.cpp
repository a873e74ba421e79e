#include "ui/window/UISetting.h"

#include "engine/core/Log.h"
#include "engine/core/Serialize.h"

#include <algorithm>

namespace ostrabay {

UISetting UISetting::Load(const std::string& path) {
    UISetting setting = LoadJson<UISetting>(path);
    for (const GroupID id : {GroupID::Home, GroupID::Battle, GroupID::Overlay})
        setting.groups[id];
    return setting;
}

void UISetting::CheckDuplicates() const {
    for (const auto& [group, ids] : groups)
        for (const WindowID id : ids)
            if (std::count(ids.begin(), ids.end(), id) > 1)
                Log::Error("{0} duplicated!", EnumName(id));
}

} // namespace ostrabay
