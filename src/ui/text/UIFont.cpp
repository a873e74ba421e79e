/*
 * Sets a label's outline to suit the current language. It listens for language changes while
 * enabled and checks once more a frame after each enable, which catches a change made while it was
 * off. `_languageID` holds the language last handled, so a repeated call for it does nothing.
 */
#include "ui/text/UIFont.h"

#include "data/ids/LanguageID.h"
#include "data/terms/FontConfigAsset.h"
#include "engine/core/Shared.h"
#include "engine/core/Task.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "ui/UIServices.h"

namespace ostrabay {

void UIFont::OnCreate() {
    // Read before any look is applied, because `SetOutline` may later put 0 in place of the
    // authored width.
    const TextPaint paint = text_->paint();
    _outline = paint.outline;
    _outlineColor = paint.outlineColor;
}

void UIFont::OnEnable() {
    Shared<Localization>().onLanguageChanged.Add(this, &UIFont::OnChangeLanguage);
    ApplyNextFrame();
}

void UIFont::OnDisable() {
    Shared<Localization>().onLanguageChanged.Remove(this, &UIFont::OnChangeLanguage);
}

Routine UIFont::ApplyNextFrame() {
    co_await NextFrame();
    OnChangeLanguage();
}

void UIFont::OnChangeLanguage() {
    const std::string& language = Shared<Localization>().currentLanguage();
    if (language == _languageID)
        return;
    const FontConfigAsset* fonts = Shared<UIServices>().fonts;
    const std::optional<int> id = EnumTableOf<LanguageID>().Parse(language);
    const FontConfig* font = fonts && id ? fonts->GetFont(static_cast<LanguageID>(*id)) : nullptr;
    // `_languageID` is left alone, so a later call tries this language again.
    if (!font)
        return;
    // A language's first look is its outlined one and its second its plain one; the canvas draws them as the
    // label's own outline or none.
    const size_t look = _isStroke ? 0 : 1;
    if (look < font->materials.size())
        text_->SetOutline(_isStroke ? _outline : 0, _outlineColor);
    _languageID = language;
}

REGISTER_COMPONENT(UIFont);

} // namespace ostrabay
