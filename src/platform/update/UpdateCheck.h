// The store's in-app update service: whether a newer build is out, and its full-screen update flow.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <optional>

namespace ostrabay {

ENUM(UpdateAvailability, Unknown = 0, UpdateNotAvailable = 1, UpdateAvailable = 2,
     DeveloperTriggeredUpdateInProgress = 3);
ENUM(UpdateErrorCode, NoError = 0, ErrorUnknown = 1, ErrorApiNotAvailable = 2, ErrorUserCanceled = 10);

struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    int availableVersionCode = 0;
    int updatePriority = 0;
};

struct AppUpdateInfoResult {
    UpdateErrorCode error = UpdateErrorCode::NoError;
    // None when the request succeeded without an answer.
    std::optional<AppUpdateInfo> info;
};

class UpdateCheck : public Object {
public:
    virtual Task<AppUpdateInfoResult> GetAppUpdateInfo() = 0;
    // The immediate flow; gives the error it ended with.
    virtual Task<UpdateErrorCode> StartImmediateUpdate(AppUpdateInfo info) = 0;
};

// A desktop build is updated by its package manager: there is never an update to offer here. Tests may make the
// request fail.
class LocalUpdateCheck : public UpdateCheck {
public:
    void SetFailure(UpdateErrorCode error) { _failure = error; }

    Task<AppUpdateInfoResult> GetAppUpdateInfo() override;
    Task<UpdateErrorCode> StartImmediateUpdate(AppUpdateInfo) override;

private:
    UpdateErrorCode _failure = UpdateErrorCode::NoError;
};

} // namespace ostrabay
