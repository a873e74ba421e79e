// A line of text that the player types into: a press puts the caret there, the keys edit, and the usual shortcuts copy,
// cut, paste and select all through the clipboard.
//
// What is typed shows literally, tags and all. The caret and the selection are children of the label's node.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

#include <string>
#include <vector>

namespace ostrabay {

class Label;
class RectTransform;

class TextField : public Component, public PointerDownHandler, public KeyHandler {
public:
    // Seconds that the caret is shown, and then hidden.
    static constexpr float BlinkSeconds = 0.5f;

    Signal<const std::string&> onValueChanged;
    // When editing ends: Enter, or a press elsewhere.
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    // Cut to the character limit.
    void SetText(std::string text);
    int characterLimit() const { return _characterLimit; }
    bool isEditing() const { return _isEditing; }
    // In characters, as a reader counts them.
    int caret() const { return _caret; }
    // The selected characters, from the lower index to the higher; empty when nothing is selected.
    std::pair<int, int> selection() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnKey(const InputEvent& event) override;
    void OnDeselect() override;

    void OnBuilt() override { Show(); }

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;

    void Insert(std::string_view typed);
    void EraseSelection();
    void Erase(int from, int to);
    void MoveCaret(int to);
    void Changed();
    void Show();
    void PlaceCaret();
    int CharacterCount() const { return static_cast<int>(_boundaries.size()) - 1; }
    size_t ByteAt(int character) const { return _boundaries[character]; }
    std::string Selected() const;

    Ref<Label> _label;
    OptionalRef<Node> _placeholder;
    OptionalRef<RectTransform> _caretMark;
    OptionalRef<RectTransform> _selectionMark;
    // 0 allows any length.
    int _characterLimit = 0;

    std::string _text;
    std::vector<size_t> _boundaries{0};
    int _caret = 0;
    int _anchor = 0;
    bool _isEditing = false;
    float _blink = 0;

    FIELDS(TextField, _label, _placeholder, _caretMark, _selectionMark, _characterLimit, _text)
};

} // namespace ostrabay
