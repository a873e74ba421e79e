// A window that is shown with something says what, once, beside the type of what it takes:
//
//     template <>
//     struct WindowParam<WindowID::NoticeYes> {
//         using Type = NoticeYesWindowData;
//     };
//
// Its class derives from `WindowOf<WindowID::NoticeYes>` and reads the parameter with `ParamOf(showParam)`. Openers
// that can see the declaration call `UIManager::Open<WindowID::NoticeYes>(data)`, which does not compile with
// anything else; an opening by id alone with a parameter of another type is refused with an error that names the
// window. A `std::variant` type takes each of its alternatives.
#pragma once

#include "ui/window/Window.h"

#include <any>
#include <typeinfo>
#include <variant>

namespace ostrabay {

// Declared only for the windows that take something.
template <WindowID Id>
struct WindowParam;

namespace detail {

template <class Param>
struct ShowParam {
    static bool Adopt(std::any& showParam) { return std::any_cast<Param>(&showParam) != nullptr; }
};

template <class... Alternatives>
struct ShowParam<std::variant<Alternatives...>> {
    static bool Adopt(std::any& showParam) {
        using Variant = std::variant<Alternatives...>;
        if (std::any_cast<Variant>(&showParam))
            return true;
        const auto adoptAs = [&]<class Alternative>(Alternative*) {
            const auto* alternative = std::any_cast<Alternative>(&showParam);
            if (alternative)
                showParam = Variant(*alternative);
            return alternative != nullptr;
        };
        return (adoptAs(static_cast<Alternatives*>(nullptr)) || ...);
    }
};

} // namespace detail

template <WindowID Id, class Base = Window>
class WindowOf : public Base {
public:
    using Param = typename WindowParam<Id>::Type;

    bool Adopt(std::any& showParam) const override {
        return !showParam.has_value() || detail::ShowParam<Param>::Adopt(showParam);
    }
    const std::type_info& paramType() const override { return typeid(Param); }
    bool IsFor(WindowID windowID) const override { return windowID == Id; }

protected:
    // Null when the window is shown without one, as after a screen above it closed.
    static const Param* ParamOf(const std::any& showParam) { return std::any_cast<Param>(&showParam); }
};

} // namespace ostrabay
