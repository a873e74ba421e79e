/*
 * Keeps the cancel sources it hands out and later cancels them, newest first.
 */
#include "foundation/tasks/UnRegisterAsyncTask.h"

namespace ostrabay {

CancelSource UnRegisterAsyncTask::CreateCts() {
    return _cts.emplace_back();
}

void UnRegisterAsyncTask::CancelAll() {
    while (!_cts.empty()) {
        _cts.back().Cancel();
        _cts.pop_back();
    }
}

} // namespace ostrabay
