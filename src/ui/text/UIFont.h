// Gives a label the look of its language's font, outlined or plain, and changes it when the language changes.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <string>

namespace ostrabay {

class UIFont : public Component {
public:
    void OnChangeLanguage();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ApplyNextFrame();

    Ref<Label> text_;
    bool _isStroke = true;
    std::string _languageID;
    // The outline as authored, which the outlined look keeps.
    float _outline = 0;
    Color _outlineColor;

    FIELDS(UIFont, text_, _isStroke)
};

} // namespace ostrabay
