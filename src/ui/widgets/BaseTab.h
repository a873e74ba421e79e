// One page of a tabbed window: it builds itself on its first refresh.
#pragma once

#include "engine/scene/Component.h"

#include <any>

namespace ostrabay {

class BaseTab : public Component {
public:
    // Pages that override this call it first, so that `Init` runs on the first refresh only.
    virtual void Refresh();
    virtual void Init() {}
    // Every page of a window hears its show parameter, the hidden ones too.
    virtual void OnShow(const std::any&) {}

private:
    bool _isInit = false;

    FIELDS(BaseTab)
};

} // namespace ostrabay
