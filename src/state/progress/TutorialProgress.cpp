/*
 * Marks a tutorial runner complete and reports the change to Progress.
 */
#include "state/progress/TutorialProgress.h"

#include "state/progress/Progress.h"

namespace ostrabay {

void TutorialRunnerProgress::OnCompleted() {
    _isComplete = true;
    Progress::OnDataChanged();
}

} // namespace ostrabay
