// The packs' windows over the whole game and its content: a window that sells an offer of the moment shows nothing
// to buy when nothing is on offer.
#include "shop/packs/PackWindows.h"
#include "engine/scene/Node.h"
#include "fixtures/HomeGameTest.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {
namespace {

using PackWindowsTest = HomeGameTest;

TEST_F(PackWindowsTest, AnOfferWindowOpenedWithNothingOnOfferClosesAtOnce) {
    UIManager* ui = Shortcut::UI();
    for (const WindowID window : {WindowID::UserJourneyPack, WindowID::SaleRemoveAds}) {
        ui->RequestOpenWindow(window);
        Step(3);
        const Window* shown = ui->GetWindow(window);
        ASSERT_TRUE(shown) << EnumName(window);
        EXPECT_FALSE(shown->IsOpen()) << EnumName(window) << " stays open with nothing to sell";
        EXPECT_EQ(ui->GetTopWindowID(), WindowID::Home) << EnumName(window);
    }
}

} // namespace
} // namespace ostrabay
