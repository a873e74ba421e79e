/*
 * Answers update requests on the spot: either the failure set beforehand, without info, or "no
 * update"; starting an update always reports the API as unavailable.
 */
#include "platform/update/UpdateCheck.h"

namespace ostrabay {

Task<AppUpdateInfoResult> LocalUpdateCheck::GetAppUpdateInfo() {
    if (_failure != UpdateErrorCode::NoError)
        co_return AppUpdateInfoResult{_failure, std::nullopt};
    co_return AppUpdateInfoResult{UpdateErrorCode::NoError, AppUpdateInfo{UpdateAvailability::UpdateNotAvailable}};
}

Task<UpdateErrorCode> LocalUpdateCheck::StartImmediateUpdate(AppUpdateInfo) {
    co_return UpdateErrorCode::ErrorApiNotAvailable;
}

} // namespace ostrabay
