/*
 * Keeps one shared reference to the main canvas and derives screen distances and scale from it.
 * The scroll functions turn such a distance into canvas units, shift the content by it and clamp
 * the result. The refresh functions force layout at once through layout groups and size fitters.
 * Without a canvas the distances fall back to world units at scale 1.
 */
#include "foundation/ui/UIUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SizeFitter.h"
#include "foundation/ui/RectHelpers.h"

namespace ostrabay::UIUtil {

namespace {

struct Frame {
    Ref<Canvas> mainCanvas;
};

} // namespace

void SetMainCanvas(Canvas* canvas) {
    Shared<Frame>().mainCanvas = canvas;
}

Canvas* UICamera() {
    return Shared<Frame>().mainCanvas.get();
}

// A scale factor of 2 gives 0.5, so 100 screen pixels count as 50 canvas units.
float CanvasScaleInverse() {
    const Canvas* canvas = UICamera();
    return canvas ? 1 / canvas->scaleFactor() : 1;
}

Vec2 ScreenDistance(Vec3 p0, Vec3 p1) {
    const Canvas* canvas = UICamera();
    return canvas ? canvas->WorldToScreen(p1) - canvas->WorldToScreen(p0) : Vec2(p1 - p0);
}

Vec2 UIDistance(Vec3 p0, Vec3 p1) {
    return ScreenDistance(p0, p1) * CanvasScaleInverse();
}

// The content's x runs from viewport width less content width up to 0. With a viewport of 400 and
// content of 1000 that is -600 to 0: from x = -100, a focus 250 units to the right gives -350,
// while one 700 units to the right gives -800, which is raised to -600.
void SetScrollViewHorizontalFocus(const RectTransform& scrollView, const RectTransform& viewport,
                                  RectTransform& content, const Node& focus) {
    const float viewportWidth = viewport.size().x, contentWidth = content.size().x;
    const float d = UIDistance(scrollView.node().position(), focus.position()).x;
    float x = content.anchoredPosition().x - d;
    if (x < viewportWidth - contentWidth)
        x = viewportWidth - contentWidth;
    else if (x > 0)
        x = 0;
    content.SetAnchoredPosition({x, content.anchoredPosition().y});
}

// The vertical range is 0 to content height less viewport height, the other sign from the
// horizontal one. With heights 400 and 1000, content at y = 100 and a distance of -300, y becomes
// 400; a distance of -700 would give 800 and is cut to 600.
void SetScrollViewVerticalFocus(const RectTransform& scrollView, const RectTransform& viewport, RectTransform& content,
                                const Node& focus) {
    const float viewportHeight = viewport.size().y, contentHeight = content.size().y;
    const float d = UIDistance(scrollView.node().position(), focus.position()).y;
    float y = content.anchoredPosition().y - d;
    if (y < 0)
        y = 0;
    else if (y > contentHeight - viewportHeight)
        y = contentHeight - viewportHeight;
    content.SetAnchoredPosition({content.anchoredPosition().x, y});
}

void RefreshContentFitters(Node* node) {
    if (!node) {
        Log::Error("RefreshContentFitters fail, transform is null");
        return;
    }
    if (!node->activeSelf()) {
        Log::Error("RefreshContentFitters fail, {0} is not active", node->name());
        return;
    }
    for (Node* child : node->ChildrenCopy())
        if (child->GetComponent<SizeFitter>())
            Layout::Rebuild(*node);
    if (LayoutGroup* group = node->GetComponent<LayoutGroup>())
        group->Arrange();
    if (node->GetComponent<SizeFitter>())
        Layout::Rebuild(*node);
}

// Recursion comes first, so a parent's group and fitter work with children that have already been
// laid out. An inactive node ends its branch: it is logged, but neither it nor its descendants are
// laid out.
void RefreshContentFitter(Node* node) {
    if (!node)
        return;
    Log::Info("RefreshContentFitter at {0}", node->name());
    if (!node->activeSelf())
        return;
    for (Node* child : node->ChildrenCopy()) {
        Log::Info("RefreshContentFitter 3 at {0}", child->name());
        RefreshContentFitter(child);
    }
    // The group places the children before the node's own fitter rebuilds its layout.
    if (LayoutGroup* group = node->GetComponent<LayoutGroup>()) {
        Log::Info("layoutGroup at {0}", node->name());
        group->Arrange();
    }
    if (node->GetComponent<SizeFitter>()) {
        Log::Info("contentSizeFitter at {0}", node->name());
        Layout::Rebuild(*node);
    }
}

void SetActive(Component* component, bool active) {
    PelsoExtensions::SetActive(component, active);
}

} // namespace ostrabay::UIUtil

namespace ostrabay::PelsoExtensions {

void PlayFx(UIAnimationSequence* effect) {
    if (effect)
        effect->Resume();
}

// Leaves the effect standing at its start until PlayFx resumes it.
void StopFx(UIAnimationSequence* effect) {
    if (effect) {
        effect->Pause();
        effect->Rewind();
    }
}

void StopRoutine(Component& behaviour) {
    behaviour.StopAllRoutines();
}

} // namespace ostrabay::PelsoExtensions
