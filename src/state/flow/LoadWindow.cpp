/*
 * Plays the cloud clips and hands them to the window manager as hooks that accept a plain Window.
 * Closing ends in a looping drift that lasts until PlayCloudOut replaces it.
 */
#include "state/flow/LoadWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/PuppetGraphic.h"
#include "engine/ui/RectTransform.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

Task<> LoadWindow::PlayOnce(std::string clip) {
    const Ref<PuppetGraphic> graphic = clouds;
    graphic->Play(clip, false);
    // Also ends when the puppet is gone or another clip has taken over, since the awaited clip
    // would then never finish.
    co_await WaitUntil([graphic, clip] { return !graphic || graphic->clip() != clip || !graphic->isPlaying(); });
}

Task<> LoadWindow::PlayCloudIn() {
    const float height = node().RequireComponent<RectTransform>().rect().height;
    clouds->node().RequireComponent<RectTransform>().SetSize({height, height});
    // The window may be destroyed during this wait, hence the test of the puppet after it.
    co_await PlayOnce(ClipClose);
    if (clouds)
        clouds->Play(ClipIdle, true);
}

Task<> LoadWindow::PlayCloudOut() {
    co_await PlayOnce(ClipPart);
    if (UIManager* ui = Shortcut::UI())
        ui->RequestHideWindow(WindowID::Load);
    else
        Log::Error("Not found UIManager");
}

void LoadWindow::Register() {
    UIServices& services = Shared<UIServices>();
    services.playCloudIn = [](Window& window) -> Task<> {
        if (auto* load = dynamic_cast<LoadWindow*>(&window))
            return load->PlayCloudIn();
        // Any other kind of window has no clouds, so there is nothing to wait for.
        return {};
    };
    services.playCloudOut = [](Window& window) {
        if (auto* load = dynamic_cast<LoadWindow*>(&window))
            load->PlayCloudOut();
    };
}

REGISTER_COMPONENT(LoadWindow);

} // namespace ostrabay
