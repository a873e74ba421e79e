// Breaks a label's text into at most `maxLine` lines at one space, once per language: when the label names a term
// the break is worked out from that term's current translation.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <string>

namespace ostrabay {

class UIInsertLineBreak : public Component {
public:
    virtual void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLanguageChanged();
    // The text to break: the term's translation now, or the label's own text as it was first found.
    std::string Source();

    Ref<Label> textLineBreak;
    int _maxLength = 11;
    int _maxLine = 2;
    std::string _strLineBreak;
    std::string _term;
    std::string _original;

    FIELDS(UIInsertLineBreak, textLineBreak, _maxLength, _maxLine)
};

} // namespace ostrabay
