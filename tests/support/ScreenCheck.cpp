/*
 * Checks a laid-out canvas for text size, text fit and size of tap targets, and captures the drawn
 * frame. The checks are expectations, so one bad label or button does not hide the next.
 */
#include "support/ScreenCheck.h"

#include "engine/core/Shared.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/host/Screen.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ostrabay {

void ExpectReadable(const Node& canvas, const std::string& name) {
    for (const Label* label : canvas.GetComponentsInChildren<Label>()) {
        if (label->text().empty())
            continue;
        // The layout holds the font size and extent actually used, which are compared with the
        // label's box. Up to one unit of overrun passes: text 201 wide fits a box of 200.
        const auto layout = label->layout();
        const Vec2 room = label->rectTransform().size();
        EXPECT_GE(layout->fontSize, 32) << name << " " << label->node().path();
        EXPECT_LE(layout->size.x, room.x + 1) << name << " " << label->text();
        EXPECT_LE(layout->size.y, room.y + 1) << name << " " << label->text();
    }
    for (const Button* button : canvas.GetComponentsInChildren<Button>()) {
        const Vec2 size = button->node().RequireComponent<RectTransform>().size();
        // The shorter side decides, so a button of 300 by 90 fails.
        EXPECT_GE(std::min(size.x, size.y), 96) << name << " " << button->node().path();
    }
}

void CaptureScreen(const std::string& name) {
    const Bitmap frame = OffscreenDisplay::Capture();
    EXPECT_EQ(frame.width, Shared<Screen>().width());
    // Without the variable no file is written, and the capture is only checked for the screen's
    // width.
    if (const char* folder = std::getenv("OSTRABAY_GALLERY_DIR"))
        frame.SavePng(std::filesystem::path(folder) / (name + ".png"));
}

} // namespace ostrabay
