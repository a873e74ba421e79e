// A button that shows the chosen option and, clicked, opens the list of options above everything else.
//
// It sits on a node with a `Button`. Its `list` is an inactive child that carries a `SortingOverride`, so that it is
// drawn and hit above every canvas and no mask cuts it; `item` is an inactive row inside it with a `Button` and a
// `Label`, copied once for each option. A press outside the options, on the list's `blocker`, closes it. An open list
// that would reach past an edge of its canvas is moved back inside it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace ostrabay {

class Label;
class Button;

class Dropdown : public Component {
public:
    // Raised when the player chooses another option, or code sets another value.
    Signal<int> onValueChanged;

    const std::vector<std::string>& options() const { return _options; }
    // The texts shown, in order. The value is kept where it still names an option.
    void SetOptions(std::vector<std::string> options);
    // The chosen option's index; -1 while there are none.
    int value() const { return _value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool isOpen() const;
    void Open();
    void Close();

    void OnBuilt() override;

protected:
    void OnDisable() override { Close(); }

private:
    void Toggle() { isOpen() ? Close() : Open(); }
    void Choose(int index);
    void ShowCaption();
    // Shifts the list, from where it was authored, so that what it shows lies within the canvas.
    void KeepOnCanvas();

    Ref<Label> _caption;
    Ref<Node> _list;
    Ref<Node> _item;
    OptionalRef<Button> _blocker;
    std::vector<std::string> _options;
    int _value = 0;

    std::vector<Ref<Node>> _rows;
    Vec2 _listPosition{0, 0}; // As authored.

    FIELDS(Dropdown, _caption, _list, _item, _blocker, _options, _value)
};

} // namespace ostrabay
