/*
 * Builds a Puppet from an SVG in two stages: the drawing becomes parts and layers, then the
 * metadata becomes clips. The drawing has to come first, because tracks find their parts by name.
 * ReadGroup walks the groups depth first and cuts their shapes into a new layer wherever the
 * moving part changes, so the layers keep the file's order. The figure's own clips are read before
 * the shared ones, which lets them take precedence.
 */
#include "engine/puppet/Puppet.h"

#include "engine/core/Content.h"
#include "engine/draw/SvgDocument.h"

#include <stdexcept>
#include <utility>

namespace ostrabay {
namespace {

constexpr int ProbeSize = 48; // pixels

constexpr std::pair<std::string_view, float PartPose::*> Channels[] = {
    {"x", &PartPose::x},         {"y", &PartPose::y},           {"rotate", &PartPose::rotate},
    {"scale", &PartPose::scale}, {"scaleX", &PartPose::scaleX}, {"scaleY", &PartPose::scaleY},
    {"alpha", &PartPose::alpha},
};

// Looks at the element and everything below it. ReadGroup must descend into such an element, while
// one without parts can be copied whole as text.
bool HoldsPart(const Markup& element) {
    return element.Find("data-part") || std::ranges::any_of(element.children, HoldsPart);
}

// Where a drawing leaves any paint, found from a small picture of it. Layers are cut down to that, or every one would
// cost as much as the whole figure.
Rect PaintedArea(const std::string& svg, const Rect& viewBox) {
    const Bitmap probe = RasterizeSvg(svg, ProbeSize, ProbeSize);
    // The bounds start inverted, so the first painted pixel sets both.
    Vec2 low(ProbeSize);
    Vec2 high(0);
    for (int y = 0; y < ProbeSize; ++y) {
        for (int x = 0; x < ProbeSize; ++x) {
            if (probe.At(x, y).a > 0) {
                // Pixel x covers x to x + 1, and one more pixel is added on each side for paint
                // too faint or thin to show in the probe: a lone pixel at 10 gives 9 to 12. The
                // intersection below trims what this pushes past the viewBox.
                low = glm::min(low, Vec2(x - 1, y - 1));
                high = glm::max(high, Vec2(x + 2, y + 2));
            }
        }
    }
    return Rect::FromCorners(viewBox.At(low / float{ProbeSize}), viewBox.At(high / float{ProbeSize}))
        .Intersection(viewBox);
}

class PuppetReader {
public:
    explicit PuppetReader(const std::string& key) : _svg(key + ".svg") {
        _puppet.key = key;
        _puppet.viewBox = _svg.viewBox();
        // Part 0, without a name, must exist before ReadGroup hands it to the outermost shapes.
        _puppet.parts.emplace_back();
    }

    // Moves the puppet out, so a reader can be used only once; the && makes the caller give it up.
    Puppet Read() && {
        ReadGroup(_svg.drawing(), 0, "", "");
        for (const Markup& element : _svg.metadata().children) {
            if (element.tag == "clips")
                continue;
            if (_puppet.FindClip(element.Get("name")))
                element.Fail("there is already a clip of this name");
            ReadClip(element);
        }
        // A second pass, so that the figure's own clips win wherever the <clips> element stands
        // among them.
        for (const Markup& element : _svg.metadata().children) {
            if (element.tag == "clips")
                ReadSharedClips(element);
        }
        return std::move(_puppet);
    }

private:
    // `opening` and `closing` are the groups around this one, whose look its shapes inherit.
    void ReadGroup(const Markup& group, size_t part, std::string opening, std::string closing) {
        // Checked for the drawing itself and for each group descended into. An element with no
        // part inside goes into the layer's text without this check.
        if (group.Find("transform"))
            group.Fail("a part, or a group around one, cannot have a transform");
        // Both strings are copies that grow with depth. For a part directly in the drawing,
        // `opening` holds two tags and `closing` is "</g></g>", so each layer is complete markup
        // by itself.
        opening += OpeningTagOf(group);
        closing += "</g>";

        std::string shapes;
        const auto finishLayer = [&] {
            if (!shapes.empty())
                AddLayer(part, opening + std::exchange(shapes, {}) + closing);
        };
        for (const Markup& child : group.children) {
            if (HoldsPart(child)) {
                // Shapes before the child must be closed off first to stay beneath it. A shape, a
                // part and another shape give three layers in that order, if all leave paint.
                finishLayer();
                // A group that merely surrounds a part passes on the part it belongs to itself.
                ReadGroup(child, child.Find("data-part") ? AddPart(child, part) : part, opening, closing);
            } else {
                shapes += TextOf(child);
            }
        }
        finishLayer();
    }

    size_t AddPart(const Markup& element, size_t parent) {
        const std::string name = element.Get("data-part");
        if (element.tag != "g")
            element.Fail("a part must be a <g>");
        if (FindPart(name))
            element.Fail("there is already a part named '" + name + "'");
        // The parent is already in the list, so its index is lower than the new one. A part
        // without a pivot of its own turns about the middle of the viewBox.
        _puppet.parts.push_back(
            {name, parent, element.Get("data-pivot", _puppet.viewBox.center()), element.Get("data-alpha", 1.0f)});
        return _puppet.parts.size() - 1;
    }

    void AddLayer(size_t part, const std::string& shapes) {
        // The shapes are enclosed twice: in the full viewBox to measure them, then in the area
        // found, which becomes the sprite. A layer with an empty area is left out.
        const Rect area = PaintedArea(_svg.Enclose(shapes, _puppet.viewBox), _puppet.viewBox);
        if (!area.isEmpty())
            _puppet.layers.push_back(
                {part, Sprite({_puppet.key, area.size(), {}, _svg.Enclose(shapes, area), nullptr}), area});
    }

    std::optional<size_t> FindPart(std::string_view name) const {
        // The search skips the nameless part 0, but the result counts from the start of the list:
        // the first named part gives 1.
        const auto found = std::ranges::find(_puppet.parts.begin() + 1, _puppet.parts.end(), name, &Puppet::Part::name);
        return found == _puppet.parts.end() ? std::nullopt : std::optional<size_t>(found - _puppet.parts.begin());
    }

    void ReadSharedClips(const Markup& include) {
        const std::string file = include.Get("from") + ".xml";
        if (!Content::Exists(file))
            include.Fail("there is no file " + file);
        const Markup shared = Markup::Load(file);
        for (const Markup& clip : shared.children) {
            // A name already taken is skipped without an error, so among shared files the first
            // one listed wins.
            if (!_puppet.FindClip(clip.Get("name")))
                ReadClip(clip);
        }
    }

    void ReadClip(const Markup& element) {
        PuppetClip clip{element.Get("name"), element.Get<float>("duration"), {}, {}};
        // Written as a negation so that a duration that is not a number fails too.
        if (element.tag != "clip" || !(clip.duration > 0))
            element.Fail("expected a <clip> with a duration above 0");

        for (const Markup& child : element.children) {
            if (child.tag == "track")
                ReadTrack(child, clip);
            else if (child.tag == "event")
                clip.events.push_back({child.Get("name"), child.Get<float>("time")});
            else
                child.Fail("expected <track> or <event>");
        }
        // Once sorted, only the first and last event need checking. Times of exactly 0 and exactly
        // the duration are allowed.
        std::ranges::sort(clip.events, {}, &PuppetEvent::time);
        if (!clip.events.empty() && (clip.events.front().time < 0 || clip.events.back().time > clip.duration))
            element.Fail("an event lies outside the clip");
        _puppet.clips.push_back(std::move(clip));
    }

    void ReadTrack(const Markup& track, PuppetClip& clip) const {
        const std::optional<size_t> part = FindPart(track.Get("part"));
        // A shared clip may name parts that this figure lacks, and those tracks are dropped. In
        // the figure's own file the same name is an error.
        const bool isShared = track.file != _svg.drawing().file;
        if (!part && isShared)
            return;
        if (!part)
            track.Fail("there is no part named '" + track.Get("part") + "'");

        // Every attribute but `part` becomes a track of its own: rotate="0:0 1:30" x="0:5" gives
        // two.
        for (const auto& [name, keys] : track.attributes) {
            if (name == "part")
                continue;
            const auto channel = std::ranges::find(Channels, name, [](const auto& entry) { return entry.first; });
            if (channel == std::end(Channels))
                track.Fail("a track cannot move '" + name + "'");
            try {
                clip.tracks.push_back({*part, channel->second, PuppetCurve(keys)});
            } catch (const std::invalid_argument& error) {
                track.Fail(name + ": " + error.what());
            }
        }
    }

    SvgDocument _svg;
    Puppet _puppet;
};

} // namespace

Puppet Puppet::Load(const std::string& key) {
    return PuppetReader(key).Read();
}

} // namespace ostrabay
