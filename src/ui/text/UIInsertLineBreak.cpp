/*
 * Keeps the broken text in `_strLineBreak` and works it out again only when that is empty.
 * Enabling and a language change clear it before they refresh; a plain `Refresh` just writes the
 * kept text again.
 */
#include "ui/text/UIInsertLineBreak.h"

#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "foundation/format/TextHelpers.h"

namespace ostrabay {

void UIInsertLineBreak::OnEnable() {
    Shared<Localization>().onLanguageChanged.Add(this, &UIInsertLineBreak::OnLanguageChanged);
    // The language may have changed while the label was off: the old break would bring back the old language.
    _strLineBreak.clear();
    Refresh();
}

void UIInsertLineBreak::OnDisable() {
    Shared<Localization>().onLanguageChanged.Remove(this, &UIInsertLineBreak::OnLanguageChanged);
}

void UIInsertLineBreak::OnLanguageChanged() {
    _strLineBreak.clear();
    Refresh();
}

// The label is read before `Refresh` first writes to it; read later, it would give back text that
// is already broken. While both fields are empty, each call looks again.
std::string UIInsertLineBreak::Source() {
    if (_term.empty() && _original.empty()) {
        _term = textLineBreak->term();
        _original = textLineBreak->text();
    }
    return _term.empty() ? _original : Shared<Localization>().Translate(_term);
}

void UIInsertLineBreak::Refresh() {
    if (_strLineBreak.empty()) {
        const std::string text = Source();
        if (!text.empty())
            _strLineBreak = PelsoExtensions::InsertLineBreak(text, _maxLength, _maxLine).first;
    }
    // With no text to break, the label is left untouched.
    if (!_strLineBreak.empty())
        textLineBreak->SetText(_strLineBreak);
}

REGISTER_COMPONENT(UIInsertLineBreak);

} // namespace ostrabay
