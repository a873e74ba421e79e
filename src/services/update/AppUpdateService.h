// Asks the store once, at start, whether a newer build is out, and hands the screen to the store's update flow when
// one is. Nothing waits for it, and every failure is only logged.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace ostrabay {

class UpdateCheck;
struct AppUpdateInfo;

class AppUpdateService : public Object {
public:
    // Once the update manager is gone, a check in hand ends with an error logged.
    explicit AppUpdateService(UpdateCheck& updateManager);

    void Start();
    void OnUserCancelNewUpdate();

private:
    Task<> IECheckForUpdate();
    Task<> IEStartImmediateUpdate(AppUpdateInfo info);

    Ref<UpdateCheck> _appUpdateManager;
};

} // namespace ostrabay
