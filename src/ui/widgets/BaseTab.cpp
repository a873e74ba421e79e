/*
 * Builds a page once, raising the flag before Init so that a nested Refresh returns at once.
 */
#include "ui/widgets/BaseTab.h"

#include "engine/scene/Template.h"

namespace ostrabay {

void BaseTab::Refresh() {
    if (_isInit)
        return;
    _isInit = true;
    Init();
}

REGISTER_COMPONENT(BaseTab);

} // namespace ostrabay
