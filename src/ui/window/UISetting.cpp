#include "ui/window/UISetting.h"

#include "engine/core/Log.h"
#include "engine/core/Serialize.h"

#include <algorithm>

namespace ostrabay {

UISetting UISetting::Load(const std::string& path) {
    return LoadJson<UISetting>(path);
}

void UISetting::CheckDuplicates() const {
    for (const auto& [group, ids] : groups)
        for (const WindowID id : ids)
            if (std::count(ids.begin(), ids.end(), id) > 1)
                Log::Error("{0} duplicated!", EnumName(id));
}

} // namespace ostrabay
