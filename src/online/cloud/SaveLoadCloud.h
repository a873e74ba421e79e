// The player's cloud copy of the whole progress: the document users/{id}, compressed. The running save goes up at
// most once in 300 s; a copy comes down only by the settings' load button (and the operators' tools).
#pragma once

#include "online/cloud/BaseFireStore.h"

#include <cstdint>
#include <memory>

namespace ostrabay {

class ProgressData;

class SaveLoadCloud : public BaseFireStore {
public:
    static constexpr std::int64_t TimeSaveToCloud = 300;
    static constexpr std::int64_t TimeLoadFromCloud = 3 * 86400;

    SaveLoadCloud() : BaseFireStore("users", true) {}

    using BaseFireStore::LoadFromCloud;
    using BaseFireStore::SaveToCloud;

    // Uploads the running save as the signed-in player; notices only with `canShowNoti`. Ends without a request when
    // signed out, offline, within the interval, or when the save belongs to another player than the one signed in.
    Task<CloudResponse> SaveToCloud(bool canShowNoti);
    // The copy of users/{userId}; null when there is none, or when it is empty, damaged or another player's.
    Task<std::shared_ptr<ProgressData>> LoadFromCloud(std::string userId);
};

} // namespace ostrabay
