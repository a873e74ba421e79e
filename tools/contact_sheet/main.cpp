// Draws folders of sprites and puppets with the game's own SVG reader into one labelled PNG, each at the size it is
// shown, so that an artist can look at a whole family at once.

#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Markup.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/SvgDocument.h"
#include "engine/puppet/Puppet.h"
#include "sheets/ContactSheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace ostrabay;

namespace {

constexpr float SliceStretch = 2.2f; // how much wider the stretched sample of a nine-slice sprite is drawn

struct Options {
    std::vector<std::string> folders;
    std::string output;
    int size = 128; // pixels for the longer side of each picture
    int width = 1600;
    Bitmap::Pixel background{0x87, 0x95, 0xb0, 0xff};
};

using ContactSheet::Draw;
using ContactSheet::Tile;

[[noreturn]] void Usage() {
    fmt::print(stderr,
               "usage: contact_sheet [--size PIXELS] [--width PIXELS] [--background RRGGBB] "
               "--output FILE.png FOLDER...\n"
               "  FOLDER is a content folder such as art/kit or puppets/Icon, or one file such as art/kit/panel.svg\n");
    std::exit(2);
}

Options ReadOptions(int count, char** arguments) {
    Options options;
    for (int i = 1; i < count; ++i) {
        const std::string argument = arguments[i];
        const bool hasValue = i + 1 < count;
        if (argument == "--size" && hasValue)
            options.size = std::atoi(arguments[++i]);
        else if (argument == "--width" && hasValue)
            options.width = std::atoi(arguments[++i]);
        else if (argument == "--output" && hasValue)
            options.output = arguments[++i];
        else if (argument == "--background" && hasValue) {
            const unsigned long rgb = std::strtoul(arguments[++i], nullptr, 16);
            options.background = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                  static_cast<std::uint8_t>(rgb), 0xff};
        } else if (argument.starts_with("--"))
            Usage();
        else
            options.folders.push_back(argument);
    }
    if (options.folders.empty() || options.output.empty() || options.size < 8 || options.width < options.size)
        Usage();
    return options;
}

// The picture stretched the way the canvas stretches a nine-slice sprite: the borders keep their size.
Bitmap Stretch(const Bitmap& picture, const Vec4& slice, float scale, int width, int height) {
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
        for (size_t part = layer.part; part != 0; part = puppet.parts[part].parent)
            alpha *= puppet.parts[part].alpha;
        const int layerWidth = std::max(1, static_cast<int>(std::lround(layer.area.width * scale)));
        const int layerHeight = std::max(1, static_cast<int>(std::lround(layer.area.height * scale)));
        Draw(pose, RasterizeSvg(layer.sprite.source().svg, layerWidth, layerHeight),
             static_cast<int>(std::lround((layer.area.x - puppet.viewBox.x) * scale)),
             static_cast<int>(std::lround((layer.area.y - puppet.viewBox.y) * scale)), alpha);
    }
    return pose;
}

void AddTiles(const std::string& file, int size, std::vector<Tile>& tiles) {
    const SvgDocument document(file);
    const Rect& box = document.viewBox();
    const float scale = size / std::max(box.width, box.height);
    const int width = std::max(1, static_cast<int>(std::lround(box.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(box.height * scale)));
    std::string name = file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 5);
    if (file.starts_with("puppets/")) {
        // Reading it as a puppet checks its parts and clips too.
        const Puppet puppet = Puppet::Load(file.substr(0, file.size() - 4));
        for (const PuppetClip& clip : puppet.clips)
            name += (&clip == &puppet.clips.front() ? " (" : ", ") + clip.name;
        name += puppet.clips.empty() ? "" : ")";
        tiles.push_back({name, RestPose(puppet, scale, width, height)});
        return;
    }
    Bitmap picture = RasterizeSvg(document.Enclose(TextOf(document.drawing()), box), width, height);

    const Vec4 slice = document.drawing().Get("data-slice", Vec4(0));
    if (slice == Vec4(0)) {
        tiles.push_back({name, std::move(picture)});
        return;
    }
    const bool tall = box.height > box.width;
    const int wide = static_cast<int>(width * (tall ? 1.0f : SliceStretch));
    const int high = static_cast<int>(height * (tall ? SliceStretch : 1.2f));
    Bitmap stretched = Stretch(picture, slice, scale, wide, high);
    tiles.push_back({name, std::move(picture)});
    tiles.push_back({name + " (sliced)", std::move(stretched)});
}

} // namespace

int main(int count, char** arguments) {
    const Options options = ReadOptions(count, arguments);
    try {
        std::vector<Tile> tiles;
        for (const std::string& folder : options.folders) {
            const std::vector<std::string> files =
                folder.ends_with(".svg") ? std::vector{folder} : Content::List(folder, ".svg");
            if (files.empty())
                throw ContentError(folder, 0, "there is no SVG file in this folder");
            for (const std::string& file : files)
                AddTiles(file, options.size, tiles);
        }
        ContactSheet::Lay(tiles, options.width, options.background).SavePng(options.output);
        fmt::print("{}: {} pictures\n", options.output, tiles.size());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
