/*
 * Edits one line of text through a caret and an anchor, both counted in characters, with the
 * selection lying between them. _boundaries ties those counts to byte positions in _text and must
 * be rebuilt after each edit. A press starts editing, OnKey turns input into Insert, Erase or
 * MoveCaret, and OnDeselect ends it. Show passes the text to the label before it places the marks,
 * since these are measured from the label's layout.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/host/Clipboard.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

REGISTER_COMPONENT(TextField);

namespace {

constexpr float CaretWidth = 4;

// One line: what is typed or pasted loses its line breaks and anything that is not UTF-8.
std::string Clean(std::string_view typed) {
    std::string text = Unicode::Repair(typed);
    // Removing single bytes can't damage other characters: in UTF-8 these three values never occur
    // inside a longer sequence.
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; });
    return text;
}

// Puts a child's bottom-left corner at `point` of its parent's own space, at `size`.
void PlaceIn(RectTransform& mark, const Rect& parent, Vec2 point, Vec2 size) {
    mark.SetAnchors({0, 0}, {0, 0});
    mark.SetPivot({0, 0});
    mark.SetAnchoredPosition(point - parent.min());
    mark.SetSizeDelta(size);
}

} // namespace

// Raises no onValueChanged, unlike typing. The caret stays at its count where the new text is long
// enough, and any selection collapses.
void TextField::SetText(std::string text) {
    _text = Clean(text);
    _boundaries = Unicode::CharacterBoundaries(_text);
    if (_characterLimit > 0 && CharacterCount() > _characterLimit) {
        _text.resize(ByteAt(_characterLimit));
        // One boundary more than there are characters, as the end counts too: "abcdefg" limited to
        // 5 keeps "abcde" and six boundaries.
        _boundaries.resize(_characterLimit + 1);
    }
    _caret = _anchor = std::min(_caret, CharacterCount());
    Show();
}

std::pair<int, int> TextField::selection() const {
    return {std::min(_caret, _anchor), std::max(_caret, _anchor)};
}

std::string TextField::Selected() const {
    const auto [from, to] = selection();
    return _text.substr(ByteAt(from), ByteAt(to) - ByteAt(from));
}

void TextField::OnPointerDown(const PointerEvent& event) {
    _isEditing = true;
    Shared<Input>().wantsText = true;
    _blink = 0;
    const Canvas* canvas = Canvas::Of(node());
    const Label* label = _label.get();
    if (canvas && label) {
        const Vec3 local = label->node().InverseTransformPoint(canvas->ScreenToWorld(event.position));
        const auto layout = label->layout();
        const Vec2 topLeft = layout->TopLeftIn(label->rectTransform().rect());
        int nearest = 0;
        float best = INFINITY;
        for (int each = 0; each < static_cast<int>(layout->carets.size()); ++each) {
            const Rect& caret = layout->carets[each];
            const Vec2 at = topLeft + Vec2(caret.x, caret.y + caret.height / 2);
            // Height weighs four times as much as width, so the pressed line wins: a caret 30
            // units aside on that line scores 30, one straight above but 20 units off scores 80.
            const float distance = std::abs(at.x - local.x) + 4 * std::abs(at.y - local.y);
            if (distance < best) {
                best = distance;
                nearest = each;
            }
        }
        _caret = _anchor = std::min(nearest, CharacterCount());
    }
    Show();
}

void TextField::OnKey(const InputEvent& event) {
    if (!_isEditing)
        return;
    if (event.type == InputEvent::Type::Text) {
        Insert(event.text);
        return;
    }
    if (event.type != InputEvent::Type::KeyDown)
        return;
    switch (event.key) {
    // With a selection, the arrows only collapse it to its near edge: for 2 to 5, Left goes to 2
    // and Right to 5. Without one they step by a character, and MoveCaret stops them at the ends.
    case KeyCode::Left: MoveCaret(_caret != _anchor ? selection().first : _caret - 1); break;
    case KeyCode::Right: MoveCaret(_caret != _anchor ? selection().second : _caret + 1); break;
    case KeyCode::Home: MoveCaret(0); break;
    case KeyCode::End: MoveCaret(CharacterCount()); break;
    // At the very start this asks for -1 to 0, which Erase trims to nothing, so no change is
    // raised. Delete at the end works likewise.
    case KeyCode::Backspace: _caret != _anchor ? EraseSelection() : Erase(_caret - 1, _caret); break;
    case KeyCode::Delete: _caret != _anchor ? EraseSelection() : Erase(_caret, _caret + 1); break;
    case KeyCode::SelectAll:
        _anchor = 0;
        _caret = CharacterCount();
        Show();
        break;
    case KeyCode::Copy:
        if (_caret != _anchor)
            Shared<Clipboard>().SetText(Selected());
        break;
    case KeyCode::Cut:
        if (_caret != _anchor) {
            Shared<Clipboard>().SetText(Selected());
            EraseSelection();
        }
        break;
    case KeyCode::Paste: Insert(Shared<Clipboard>().text()); break;
    case KeyCode::Enter: Shared<PointerRouter>().Select(nullptr); break;
    default: break;
    }
}

void TextField::OnDeselect() {
    // Clearing the flag as it is tested makes onEndEdit fire once for each edit, even if OnDisable
    // gets here both through the router and by its own call.
    if (!std::exchange(_isEditing, false))
        return;
    Shared<Input>().wantsText = false;
    _anchor = _caret;
    Show();
    onEndEdit(_text);
}

void TextField::OnDisable() {
    if (Shared<PointerRouter>().selected() == this)
        Shared<PointerRouter>().Select(nullptr);
    OnDeselect();
}

void TextField::Insert(std::string_view typed) {
    std::string text = Clean(typed);
    if (text.empty())
        return;
    // Done before the room is counted, so that the replaced characters free their places: a full
    // field of 10 with 3 selected takes 3 new ones. This raises onValueChanged by itself, before
    // the insertion does.
    EraseSelection();
    if (_characterLimit > 0) {
        const std::vector<size_t> added = Unicode::CharacterBoundaries(text);
        const int room = std::max(0, _characterLimit - CharacterCount());
        if (static_cast<int>(added.size()) - 1 > room)
            text.resize(added[room]);
        // Cutting at a boundary never splits a character. With room for 2, "aéb" (é as two bytes)
        // has boundaries 0, 1, 3, 4 and is cut at byte 3, leaving "aé".
        if (text.empty())
            return;
    }
    const size_t at = ByteAt(_caret);
    _text.insert(at, text);
    _boundaries = Unicode::CharacterBoundaries(_text);
    // The caret goes to the first boundary at or after the inserted bytes, which holds even if
    // their end joins with the text that follows. "xy" put into "ab" at 1 ends at byte 3, so the
    // caret becomes 3.
    const auto after = std::ranges::lower_bound(_boundaries, at + text.size());
    _caret = _anchor = static_cast<int>(after - _boundaries.begin());
    Changed();
}

void TextField::EraseSelection() {
    const auto [from, to] = selection();
    Erase(from, to);
}

void TextField::Erase(int from, int to) {
    from = std::max(from, 0);
    to = std::min(to, CharacterCount());
    // An empty range leaves the text, the caret and the signal alone, so callers needn't check for
    // a selection first.
    if (from >= to)
        return;
    _text.erase(ByteAt(from), ByteAt(to) - ByteAt(from));
    _boundaries = Unicode::CharacterBoundaries(_text);
    _caret = _anchor = from;
    Changed();
}

void TextField::MoveCaret(int to) {
    _caret = _anchor = std::clamp(to, 0, CharacterCount());
    // Restarts the blink, so the caret is visible right after a move.
    _blink = 0;
    Show();
}

void TextField::Changed() {
    _blink = 0;
    Show();
    onValueChanged(_text);
}

void TextField::Show() {
    if (Label* label = _label.get()) {
        label->SetLiteral(true);
        label->SetText(_text);
    }
    if (Node* placeholder = _placeholder.get())
        placeholder->SetActive(_text.empty() && !_isEditing);
    PlaceCaret();
}

void TextField::PlaceCaret() {
    const Label* label = _label.get();
    RectTransform* caret = _caretMark.get();
    RectTransform* selected = _selectionMark.get();
    if (!label)
        return;
    const auto layout = label->layout();
    const Rect rect = label->rectTransform().rect();
    const Vec2 topLeft = layout->TopLeftIn(rect);
    const auto caretRect = [&](int character) {
        const int index = std::clamp(character, 0, static_cast<int>(layout->carets.size()) - 1);
        return layout->carets.empty() ? Rect{0, -layout->fontSize, 0, layout->fontSize} : layout->carets[index];
    };
    if (caret) {
        const Rect at = caretRect(_caret);
        // The caret shows for the first half of the blink cycle, and only without a selection, so
        // it and the selection mark are never active together.
        caret->node().SetActive(_isEditing && _caret == _anchor && _blink < BlinkSeconds);
        PlaceIn(*caret, rect, topLeft + Vec2(at.x - CaretWidth / 2, at.y), {CaretWidth, at.height});
    }
    if (selected) {
        const auto [from, to] = selection();
        const Rect first = caretRect(from);
        const Rect last = caretRect(to);
        // A selection across lines is shown on the first of them.
        const float right = last.y == first.y ? last.x : layout->size.x;
        selected->node().SetActive(_isEditing && from != to);
        PlaceIn(*selected, rect, topLeft + Vec2(first.x, first.y), {right - first.x, first.height});
    }
}

void TextField::OnUpdate() {
    if (!_isEditing)
        return;
    // Wraps at two blink lengths, one shown and one hidden.
    _blink = std::fmod(_blink + Time::unscaledDeltaTime(), 2 * BlinkSeconds);
    PlaceCaret();
}

} // namespace ostrabay
