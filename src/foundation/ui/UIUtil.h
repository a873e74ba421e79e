// Helpers for screens on the canvas: the main canvas and its scale, distances on the screen, scrolling a child into
// view, forcing layouts at once, spawning copies of a sample child, and small switches.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace ostrabay {
class Canvas;
class RectTransform;
} // namespace ostrabay

namespace ostrabay::UIUtil {

// The canvas of the window framework's frame; the framework sets it. Null until then.
void SetMainCanvas(Canvas* canvas);
Canvas* UICamera();
// Canvas units per screen pixel; 1 without a canvas.
float CanvasScaleInverse();
// The screen position of p1 less that of p0, in pixels and in canvas units.
Vec2 ScreenDistance(Vec3 p0, Vec3 p1);
Vec2 UIDistance(Vec3 p0, Vec3 p1);

// Moves `content` so that `focus` sits at the scroll view's own position, kept within the content's range.
void SetScrollViewHorizontalFocus(const RectTransform& scrollView, const RectTransform& viewport,
                                  RectTransform& content, const Node& focus);
void SetScrollViewVerticalFocus(const RectTransform& scrollView, const RectTransform& viewport, RectTransform& content,
                                const Node& focus);

// Lays out the node and its children's fitters now; logs and does nothing for a missing or inactive node.
void RefreshContentFitters(Node* node);
// Lays out the whole subtree now, children before their parents.
void RefreshContentFitter(Node* node);

// Leaves only the sample under `holder`, adds `quantity` active copies of it, and hides the sample. The copies'
// components T, in order.
template <class T>
std::vector<T*> SpawnSample(Node& holder, Node& sample, int quantity);

// Nothing for a missing or destroyed component.
void SetActive(Component* component, bool active);

} // namespace ostrabay::UIUtil

namespace ostrabay {

// A small looping effect of the UI that can be paused and set back to its start.
class UIAnimationSequence {
public:
    virtual ~UIAnimationSequence() = default;
    virtual void Resume() = 0;
    virtual void Pause() = 0;
    // To the start, without playing.
    virtual void Rewind() = 0;
};

namespace PelsoExtensions {

// Nothing when the effect is missing.
void PlayFx(UIAnimationSequence* effect);
void StopFx(UIAnimationSequence* effect);
// Routines here have no names: this stops all of the behaviour's routines.
void StopRoutine(Component& behaviour);

} // namespace PelsoExtensions

} // namespace ostrabay

#include "engine/scene/Template.h"

namespace ostrabay::UIUtil {

template <class T>
std::vector<T*> SpawnSample(Node& holder, Node& sample, int quantity) {
    for (Node* child : holder.ChildrenCopy())
        if (child != &sample)
            child->Destroy();
    std::vector<T*> spawned;
    for (int i = 0; i < quantity; ++i) {
        Node& copy = Clone(sample, &holder, StartAs::Inactive);
        copy.SetActive(true);
        spawned.push_back(copy.GetComponent<T>());
    }
    sample.SetActive(false);
    return spawned;
}

} // namespace ostrabay::UIUtil
