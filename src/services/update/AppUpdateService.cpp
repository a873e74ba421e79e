/*
 * Runs the store's update check as two coroutines: the first asks for the update info, and the
 * second starts the immediate update when one is available. Start launches the chain without
 * awaiting it, so the app goes on loading whatever the answer is.
 */
#include "services/update/AppUpdateService.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/update/UpdateCheck.h"

namespace ostrabay {

AppUpdateService::AppUpdateService(UpdateCheck& updateManager) : _appUpdateManager(&updateManager) {}

void AppUpdateService::Start() {
    // The task is not awaited, so the Init line below does not mean that the check has finished.
    IECheckForUpdate();
    Log::Info("AppUpdateService | Init");
}

Task<> AppUpdateService::IECheckForUpdate() {
    const AppUpdateInfoResult result = co_await _appUpdateManager->GetAppUpdateInfo();
    if (result.error != UpdateErrorCode::NoError) {
        Log::Error("AppUpdateService | IECheckForUpdate fail! | {0}, continue to load app", result.error);
        co_return;
    }
    // A call without an error can still bring no info, so this is tested before `*result.info` is
    // read.
    if (!result.info) {
        Log::Error("AppUpdateService | IECheckForUpdate fail! | appUpdateInfoResult is null, continue to load app!");
        co_return;
    }
    const AppUpdateInfo& info = *result.info;
    Log::Info(Format("AppUpdateService | IECheckForUpdate | appUpdateInfoResult: {0} ", info.availability) +
              Format("| versionCode: {0} | UpdatePriority: {1}", info.availableVersionCode, info.updatePriority));
    if (info.availability == UpdateAvailability::UpdateAvailable) {
        IEStartImmediateUpdate(info);
        co_return;
    }
    Log::Info("AppUpdateService | IECheckForUpdate | Update not found, continue to load app!");
}

// Takes `info` by value on purpose: the caller returns right after the call and its result is
// destroyed, while this coroutine may still be waiting for the store.
Task<> AppUpdateService::IEStartImmediateUpdate(AppUpdateInfo info) {
    const UpdateErrorCode error = co_await _appUpdateManager->StartImmediateUpdate(info);
    Log::Error("AppUpdateService | IEStartImmediateUpdate fail! | {0}", error);
    if (error == UpdateErrorCode::ErrorUserCanceled)
        OnUserCancelNewUpdate();
}

void AppUpdateService::OnUserCancelNewUpdate() {
    Log::Error("AppUpdateService | OnUserCancelNewUpdate");
}

} // namespace ostrabay
