// A small popup inside a window: it refreshes whenever the currencies change while it is open, and its close button
// switches it off.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

#include <any>

namespace ostrabay {

class BasePopup : public Component {
public:
    virtual void Refresh() {}
    virtual void OnClose();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() final;

private:
    void OnRefresh(const std::any&);

    OptionalRef<Button> buttonClose;

    FIELDS(BasePopup, buttonClose)
};

} // namespace ostrabay
