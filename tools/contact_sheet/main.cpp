// Draws folders of sprites and puppets with the game's own SVG reader into one labelled PNG, each at the size it is
// shown, so that an artist can look at a whole family at once, and puppets in motion through the game's own canvas.

#include "engine/Engine.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Markup.h"
#include "engine/core/Shared.h"
#include "engine/core/TemporaryDirectory.h"
#include "engine/core/Time.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/SvgDocument.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/host/Screen.h"
#include "engine/puppet/Puppet.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "sheets/ContactSheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace ostrabay;

namespace {

constexpr float SliceStretch = 2.2f; // how much wider the stretched sample of a nine-slice sprite is drawn
constexpr int StageSize = 1080;      // pixels: the screen on which puppets play, one pixel to a canvas unit

struct Options {
    std::vector<std::string> folders;
    std::string output;
    int size = 128; // pixels for the longer side of each picture
    int width = 1600;
    Bitmap::Pixel background{0x87, 0x95, 0xb0, 0xff};
    std::string clip; // when set, puppets are shown playing it
    int frames = 5;
};

using ContactSheet::Blend;
using ContactSheet::Draw;
using ContactSheet::Tile;

// Leaves through std::exit, which does not unwind the stack. That costs nothing here, since
// ReadOptions is the only caller and it runs before a Stage and its temporary directory can exist.
[[noreturn]] void Usage() {
    fmt::print(stderr,
               "usage: contact_sheet [--size PIXELS] [--width PIXELS] [--background RRGGBB] "
               "[--clip NAME [--frames N]] --output FILE.png FOLDER...\n"
               "  FOLDER is a content folder such as art/kit or puppets/Icon, or one file such as art/kit/panel.svg\n"
               "  --clip shows each puppet that has that clip at N moments of it, drawn by the game's canvas\n");
    std::exit(2);
}

// An option given last, with no value after it, matches none of the value branches and falls
// through to the "--" test, so it ends in Usage just as an unknown option does. Whatever does not
// begin with "--" is taken as a folder or file.
Options ReadOptions(int count, char** arguments) {
    Options options;
    for (int i = 1; i < count; ++i) {
        const std::string argument = arguments[i];
        const bool hasValue = i + 1 < count;
        if (argument == "--size" && hasValue)
            options.size = std::atoi(arguments[++i]);
        else if (argument == "--width" && hasValue)
            options.width = std::atoi(arguments[++i]);
        else if (argument == "--clip" && hasValue)
            options.clip = arguments[++i];
        else if (argument == "--frames" && hasValue)
            options.frames = std::atoi(arguments[++i]);
        else if (argument == "--output" && hasValue)
            options.output = arguments[++i];
        else if (argument == "--background" && hasValue) {
            const unsigned long rgb = std::strtoul(arguments[++i], nullptr, 16);
            // Each cast keeps the low eight bits, so 8795b0 splits into 0x87, 0x95 and 0xb0. The
            // background is always opaque.
            options.background = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                  static_cast<std::uint8_t>(rgb), 0xff};
        } else if (argument.starts_with("--"))
            Usage();
        else
            options.folders.push_back(argument);
    }
    // Text that is no number reads as 0 from atoi, so a bad size or frame count is caught here
    // too. The limit of StageSize matters to Stage::Cut: a picture larger than the screen would
    // give it a negative left or top.
    if (options.folders.empty() || options.output.empty() || options.size < 8 || options.width < options.size ||
        options.frames < 1 || options.size > StageSize)
        Usage();
    return options;
}

// The picture stretched the way the canvas stretches a nine-slice sprite: the borders keep their size.
Bitmap Stretch(const Bitmap& picture, const Vec4& slice, float scale, int width, int height) {
    // Maps one pixel of the stretched side back to the source, for either axis. With a source of
    // 128, a length of 281 and borders of 20, pixel 10 stays 10, pixel 270 becomes 270 - 153 =
    // 117, and pixel 140 in the middle becomes 20 + 120 / 241 * 88, cut to 63.
    const auto source = [](int at, int length, int sourceLength, float low, float high) {
        if (at < low)
            return at;
        if (at >= length - high)
            return at - (length - sourceLength);
        const float middle = (at - low) / std::max(1.0f, length - low - high);
        return static_cast<int>(low + middle * (sourceLength - low - high));
    };
    Bitmap stretched(width, height);
    for (int y = 0; y < height; ++y) {
        // The slice holds left, top, right and bottom in the drawing's units, so it is scaled to
        // pixels first. The clamp keeps the index inside the picture when the borders are larger
        // than the side they belong to.
        const int sourceY =
            std::clamp(source(y, height, picture.height, slice[1] * scale, slice[3] * scale), 0, picture.height - 1);
        for (int x = 0; x < width; ++x) {
            const int sourceX =
                std::clamp(source(x, width, picture.width, slice[0] * scale, slice[2] * scale), 0, picture.width - 1);
            stretched.At(x, y) = picture.At(sourceX, sourceY);
        }
    }
    return stretched;
}

// A puppet at rest as the game shows it: each layer at the opacity of its part, so hidden parts stay hidden.
Bitmap RestPose(const Puppet& puppet, float scale, int width, int height) {
    Bitmap pose(width, height);
    for (const Puppet::Layer& layer : puppet.layers) {
        float alpha = 1;
        // Opacity multiplies up the chain of parents: a part at 0.5 under a parent at 0.5 draws at
        // 0.25. The walk ends at part 0, whose own alpha is not counted, so every chain of parents
        // has to lead there.
        for (size_t part = layer.part; part != 0; part = puppet.parts[part].parent)
            alpha *= puppet.parts[part].alpha;
        const int layerWidth = std::max(1, static_cast<int>(std::lround(layer.area.width * scale)));
        const int layerHeight = std::max(1, static_cast<int>(std::lround(layer.area.height * scale)));
        // Layers are placed relative to the corner of the view box, which need not be at zero: a
        // layer at x -30 in a box that starts at -50 lands on pixel 13 at a scale of 0.64.
        Draw(pose, RasterizeSvg(layer.sprite.source().svg, layerWidth, layerHeight),
             static_cast<int>(std::lround((layer.area.x - puppet.viewBox.x) * scale)),
             static_cast<int>(std::lround((layer.area.y - puppet.viewBox.y) * scale)), alpha);
    }
    return pose;
}

// Plays puppets on the game's own canvas, drawn offscreen, and cuts out their frames.
class Stage {
public:
    Stage() : _engine(HostSettings{.dataDirectory = _data.path()}) {
        Shared<Screen>().FitWindow(StageSize, StageSize * 16 / 9);
    }

    // The puppet `key` at `frames` moments from the start of `clip` to its end, each `width` x `height` pixels.
    std::vector<Bitmap> Frames(const std::string& key, const std::string& clip, float duration, int frames, int width,
                               int height, const Bitmap::Pixel& background) {
        std::vector<Bitmap> pictures;
        for (int frame = 0; frame < frames; ++frame) {
            // Both ends of the clip are included: five frames of a one-second clip fall at 0,
            // 0.25, 0.5, 0.75 and 1. A single frame shows the start, which also avoids dividing by
            // zero.
            const double time = frames > 1 ? duration * frame / (frames - 1) : 0;
            // Every frame builds a new canvas and plays the clip again from its start, so no frame
            // depends on the one before. The full-screen image carries the sheet's background
            // colour, so the rectangle that Cut takes out blends into the sheet around it.
            Node& canvas = InstantiateMarkup(Markup::Parse(
                fmt::format(R"(<canvas><image sprite="kit/white" anchor="fill" color="#{:02x}{:02x}{:02x}"/>)"
                            R"(<puppet puppet="{}" clip="{}" loop="false" size="{} {}"/></canvas>)",
                            background.r, background.g, background.b, key, clip, width, height),
                "contact sheet"));
            for (int step = 0; step < static_cast<int>(std::lround(time * Time::StepsPerSecond)); ++step)
                _engine.Step();
            pictures.push_back(Cut(OffscreenDisplay::Capture(), width, height));
            // The canvas must go before the next one is built, or two puppets would stand on the
            // same screen. The step after it adds nothing to the next frame's time, which is
            // counted from that frame's own canvas.
            canvas.Destroy();
            _engine.Step();
        }
        return pictures;
    }

private:
    // The middle of the screen, where the puppet stands.
    static Bitmap Cut(const Bitmap& screen, int width, int height) {
        Bitmap cut(width, height);
        // For a picture 128 wide on a screen 1080 wide, left is 476.
        const int left = (screen.width - width) / 2;
        const int top = (screen.height - height) / 2;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                cut.At(x, y) = screen.At(left + x, top + y);
        return cut;
    }

    // Must stay declared before _engine: members are built in this order and destroyed in reverse,
    // so the directory exists before the engine receives its path and outlasts the engine.
    TemporaryDirectory _data;
    Engine _engine;
};

// Adds one tile for a plain sprite, two for a nine-slice sprite, one for a puppet at rest and
// options.frames for a puppet that plays the clip. The stage is passed by reference so that the
// first puppet that needs it creates it and later ones reuse it.
void AddTiles(const std::string& file, const Options& options, std::unique_ptr<Stage>& stage,
              std::vector<Tile>& tiles) {
    const int size = options.size;
    const SvgDocument document(file);
    const Rect& box = document.viewBox();
    // The longer side gets exactly the asked size: a 200 x 100 box at size 128 has a scale of 0.64
    // and becomes 128 x 64. The lower limit of 1 keeps a very thin drawing from rounding to an
    // empty bitmap.
    const float scale = size / std::max(box.width, box.height);
    const int width = std::max(1, static_cast<int>(std::lround(box.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(box.height * scale)));
    // Strips the folder and ".svg", so "art/kit/panel.svg" gives "panel". A path without a slash
    // works too: npos + 1 wraps to 0 and the length comes to the size less 4.
    std::string name = file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 5);
    if (file.starts_with("puppets/")) {
        // Reading it as a puppet checks its parts and clips too.
        const Puppet puppet = Puppet::Load(file.substr(0, file.size() - 4));
        // Lists the clips after the name, as in "name (first, second)". Comparing addresses tells
        // the first clip from the rest.
        for (const PuppetClip& clip : puppet.clips)
            name += (&clip == &puppet.clips.front() ? " (" : ", ") + clip.name;
        name += puppet.clips.empty() ? "" : ")";
        // Null both when no clip was asked for and when this puppet lacks it; either way the
        // puppet is shown at rest instead of being left out.
        const PuppetClip* clip = options.clip.empty() ? nullptr : puppet.FindClip(options.clip);
        if (!clip) {
            tiles.push_back({name, RestPose(puppet, scale, width, height)});
            return;
        }
        if (!stage)
            stage = std::make_unique<Stage>();
        const std::vector<Bitmap> frames =
            stage->Frames(puppet.key, clip->name, clip->duration, options.frames, width, height, options.background);
        for (size_t frame = 0; frame < frames.size(); ++frame)
            tiles.push_back(
                {fmt::format("{} {} {:.2f}s", file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 5),
                             clip->name, frames.size() > 1 ? clip->duration * frame / (frames.size() - 1) : 0),
                 frames[frame]});
        return;
    }
    Bitmap picture = RasterizeSvg(document.Enclose(TextOf(document.drawing()), box), width, height);

    // A sprite without the attribute reads as all zeros, which means that it is not nine-sliced
    // and needs no stretched sample.
    const Vec4 slice = document.drawing().Get("data-slice", Vec4(0));
    if (slice == Vec4(0)) {
        tiles.push_back({name, std::move(picture)});
        return;
    }
    // A tall sprite is stretched only in height. Others grow to 2.2 times the width and 1.2 times
    // the height, so 100 x 50 becomes about 220 x 60.
    const bool tall = box.height > box.width;
    const int wide = static_cast<int>(width * (tall ? 1.0f : SliceStretch));
    const int high = static_cast<int>(height * (tall ? SliceStretch : 1.2f));
    // Has to come before the picture is moved into its tile below.
    Bitmap stretched = Stretch(picture, slice, scale, wide, high);
    tiles.push_back({name, std::move(picture)});
    tiles.push_back({name + " (sliced)", std::move(stretched)});
}

} // namespace

int main(int count, char** arguments) {
    const Options options = ReadOptions(count, arguments);
    try {
        std::vector<Tile> tiles;
        // Lives outside the loops so that one engine serves all folders; it stays null when no
        // puppet plays a clip.
        std::unique_ptr<Stage> stage;
        for (const std::string& folder : options.folders) {
            const std::vector<std::string> files =
                folder.ends_with(".svg") ? std::vector{folder} : Content::List(folder, ".svg");
            if (files.empty())
                throw ContentError(folder, 0, "there is no SVG file in this folder");
            for (const std::string& file : files)
                AddTiles(file, options, stage, tiles);
        }
        // Reached only when every file was read and drawn, so an error in any of them leaves no
        // new sheet behind and exits with 1.
        ContactSheet::Lay(tiles, options.width, options.background).SavePng(options.output);
        fmt::print("{}: {} pictures\n", options.output, tiles.size());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
