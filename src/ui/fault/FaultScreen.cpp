/*
 * Turns the error that stopped the game into a screen with a quit button. Register hooks Show to
 * the stop event; Show builds the screen from the markup above, dresses it with kit art where that
 * can be found, and fills in the place and the problem. Anything that could fail because of broken
 * content is either left out or has a plain fallback.
 */
#include "ui/fault/FaultScreen.h"

#include "engine/core/Application.h"
#include "engine/core/Markup.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ostrabay {
namespace {

// The kit's styles written out, so that a broken kit cannot break this screen too.
constexpr std::string_view ScreenMarkup = R"(
<canvas sortingOrder="1000" component="FaultScreen">
  <image anchor="fill" color="#232c47"/>
  <column anchor="center" size="960 600" component="SizeFitter" horizontal="Unconstrained" gap="48" alignment="Top"
          controlWidth="false">
    <text size="960 100" fontSize="72" minSize="48" wrap="false" color="#ffffff" outline="6" drop="6"
          text="The game has stopped"/>
    <column size="920 400" padding="56 56 56 64" gap="28" alignment="Top">
      <image id="panel" anchor="fill" component="LayoutElement" ignoreLayout="true"/>
      <text size="808 100" fontSize="40" lineSpacing="1.1" color="#4a3420"
            text="One of the game's files is broken, so it cannot go on. Your progress is kept."/>
      <text id="placeText" size="808 60" fontSize="44" minSize="32" wrap="false" color="#4a3420"/>
      <text id="problemText" size="808 60" fontSize="36" lineSpacing="1.1" color="#7a3b2a"/>
    </column>
    <button id="buttonQuit" size="400 136">
      <text anchor="fill" size="-56 -40" position="0 6" fontSize="54" minSize="32" wrap="false" color="#ffffff"
            outline="6" drop="5" text="Quit"/>
    </button>
  </column>
</canvas>)";

// The kit's picture, or none when it is missing or broken itself.
Sprite KitSprite(std::string_view key) {
    try {
        // An exception let through here would end Show before its texts are set, so a content
        // error becomes an empty sprite. Other exceptions still pass.
        return Sprite::Find(key);
    } catch (const ContentError&) {
        return {};
    }
}

// A sprite from the kit, else its plain colour.
void Dress(Image& image, std::string_view key, Color plain) {
    const Sprite sprite = KitSprite(key);
    image.SetSprite(sprite);
    // White leaves the art's own colours as they are. Without a sprite the image is a flat area in
    // the given colour, so the panel and the button can still be made out.
    image.SetColor(sprite ? Color::White : plain);
}

} // namespace

// Must be called before a stop for the screen to appear. The callback belongs to no object, as no
// FaultScreen exists until Show makes one.
void FaultScreen::Register() {
    Application::onStopped().Add(
        Callback<const ContentError&>::Unowned([](const ContentError& error) { Show(error); }));
}

FaultScreen& FaultScreen::Show(const ContentError& error) {
    // The ids in the markup carry the names of the class's fields, and the lines below use those
    // fields without a null test, so keep the two in step.
    FaultScreen& screen =
        InstantiateMarkup(Markup::Parse(ScreenMarkup, "the fault screen"), nullptr, StartAs::Authored, Kits::Ignored)
            .RequireComponent<FaultScreen>();
    Dress(*screen.panel, "kit/panel", Color::Rgb(0xfbf0d9));
    Dress(screen.buttonQuit->node().RequireComponent<Image>(), "kit/button_red", Color::Rgb(0xe2493b));
    screen.placeText->SetText(Place(error));
    screen.problemText->SetText(error.problem);
    return screen;
}

std::string FaultScreen::Place(const ContentError& error) {
    // A line of 0 or less means that the error has no line, and the file name stands alone.
    return error.line > 0 ? error.file + ", line " + std::to_string(error.line) : error.file;
}

void FaultScreen::OnStart() {
    // Quitting is the only action the screen offers.
    buttonQuit->onClick.Add(this, [] { Application::Quit(); });
}

REGISTER_COMPONENT(FaultScreen);

} // namespace ostrabay
