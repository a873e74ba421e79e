// A canvas on a 540 x 960 screen (half the reference size), with pointer input by canvas units.
#pragma once

#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <string>

namespace ostrabay {

// Holds what the tests of controls share: building a canvas, sending pointer events in canvas
// units and finding components by path.
class CanvasFixture : public EngineTest {
protected:
    CanvasFixture() { Shared<Screen>().FitWindow(540, 960); }

    // Builds `inside` on a canvas of its own.
    Node& BuildCanvas(const std::string& inside, int order = 0) {
        return Build("<canvas sortingOrder='" + std::to_string(order) + "'>" + inside + "</canvas>");
    }

    // The half holds only for the window size set in the constructor.
    static Vec2 ToPixel(Vec2 canvasPoint) { return canvasPoint * 0.5f; }

    void Send(InputEvent::Type type, Vec2 canvasPoint, int pointer = 0) {
        // The event waits in the queue for the next frame, so each call takes one step and a Tap
        // takes two.
        Shared<Input>().Queue({.type = type, .pointer = pointer, .position = ToPixel(canvasPoint)});
        Step();
    }
    void Down(Vec2 point, int pointer = 0) { Send(InputEvent::Type::PointerDown, point, pointer); }
    void MoveTo(Vec2 point, int pointer = 0) { Send(InputEvent::Type::PointerMove, point, pointer); }
    void Up(Vec2 point, int pointer = 0) { Send(InputEvent::Type::PointerUp, point, pointer); }
    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }

    // A wrong path throws with the path in its message, so the reference returned always belongs
    // to a node that was found.
    template <class T = RectTransform>
    static T& Find(Node& root, std::string_view path) {
        Node* node = root.Find(path);
        if (!node)
            throw std::runtime_error("no node " + std::string(path));
        return node->RequireComponent<T>();
    }
};

} // namespace ostrabay
