/*
 * Paints a DrawList in stages. Every command is first turned into premultiplied vertices in screen
 * pixels, split into runs by texture and clip, with a Shape that notes which runs are its own and
 * which pixels they may touch. A walk from the last shape to the first then marks those found
 * hidden, the remaining runs are copied together into batches, and only after that is GL state set
 * and each batch drawn. Painting order is kept throughout, since blending depends on it. The
 * vectors stay with the Painter and are refilled by each Draw.
 */
#include "engine/draw/DrawListRenderer.h"

#include "engine/draw/DrawList.h"
#include "engine/draw/RasterCache.h"
#include "engine/gl/Gl.h"
#include "engine/gl/GlBuffer.h"
#include "engine/gl/GlFramebuffer.h"
#include "engine/gl/GlShader.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>

namespace ostrabay {
namespace {

// Positions arrive in pixels from the bottom left: 200 on a target 800 wide becomes 200 / 800 * 2
// - 1 = -0.5.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 uvAndGrey;
layout(location = 2) in vec4 color;
uniform vec2 targetSize;
out vec3 vUvAndGrey;
out vec4 vColor;
void main() {
    vUvAndGrey = uvAndGrey;
    vColor = color;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Grey is mixed in after the tint, and alpha is left alone. The colours are premultiplied, and a
// weighted sum of them is still premultiplied.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
in vec3 vUvAndGrey;
in vec4 vColor;
out vec4 result;
void main() {
    vec4 color = texture(picture, vUvAndGrey.xy) * vColor;
    result = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vUvAndGrey.z), color.a);
})";

struct Vertex {
    Vec2 position;
    Vec2 uv;
    // Has to follow uv directly, because the shader reads the two as one attribute of three
    // floats.
    float grey;
    glm::vec4 color; // premultiplied
};

// Consecutive vertices that one call draws.
struct Batch {
    unsigned texture;
    std::optional<Rect> clip;
    int first;
    int count;
};

// The pixels that a clip lets through, as the scissor rounds it.
Rect ScissorOf(const Rect& clip) {
    // The edges are rounded, not the size, so clips that share an edge still meet: one from 0.4 to
    // 10.6 lets through 0 to 11, and one that begins at 10.6 starts at 11.
    const auto pixel = [](float position) { return static_cast<float>(std::lround(position)); };
    const Vec2 low(pixel(clip.x), pixel(clip.y));
    // Keeps the size from going negative, which glScissor rejects.
    return Rect::FromCorners(low, glm::max(low, Vec2(pixel(clip.max().x), pixel(clip.max().y))));
}

void ApplyClip(const std::optional<Rect>& clip) {
    // The scissor of the batch before is still on, so a batch without a clip has to switch it off.
    if (!clip)
        return glDisable(GL_SCISSOR_TEST);
    const Rect scissor = ScissorOf(*clip);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(scissor.x), static_cast<int>(scissor.y), static_cast<int>(scissor.width),
              static_cast<int>(scissor.height));
}

// Edges that coincide count as enclosed.
bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
}

// The upright rectangle that six vertices of two triangles fill exactly, if they do.
std::optional<Rect> FilledRect(std::span<const Vertex> vertices) {
    if (vertices.size() != 6)
        return std::nullopt;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // Each triangle takes three of the four corners, and the two together take all four.
    unsigned corners = 0;
    for (const Vertex& vertex : vertices) {
        const Vec2 at = vertex.position;
        // The comparison is exact: a vertex that is even slightly off the corners, as in a rotated
        // quad, rules the shape out.
        if ((at.x != low.x && at.x != high.x) || (at.y != low.y && at.y != high.y))
            return std::nullopt;
        // One bit for each corner: bottom left 0, bottom right 1, top left 2, top right 3.
        corners |= 1u << ((at.x == high.x ? 1 : 0) + (at.y == high.y ? 2 : 0));
    }
    for (size_t first = 0; first < vertices.size(); first += 3) {
        const Vec2 a = vertices[first].position, b = vertices[first + 1].position, c = vertices[first + 2].position;
        // Equal products mean that the three points lie on one line, so the triangle fills
        // nothing.
        if ((b.x - a.x) * (c.y - a.y) == (c.x - a.x) * (b.y - a.y))
            return std::nullopt;
    }
    if (corners != 0b1111 || high.x <= low.x || high.y <= low.y)
        return std::nullopt;
    return Rect::FromCorners(low, high);
}

} // namespace

class DrawListRenderer::Painter {
public:
    // Locations and component counts have to match the layout lines of VertexShader, and the
    // offsets follow Vertex, so a change to one needs the others changed too.
    Painter() {
        _array.Attach(_buffer, {0, 2, sizeof(Vertex), offsetof(Vertex, position)});
        _array.Attach(_buffer, {1, 3, sizeof(Vertex), offsetof(Vertex, uv)});
        _array.Attach(_buffer, {2, 4, sizeof(Vertex), offsetof(Vertex, color)});
    }

    // Sprites from code may draw while they are asked for, so all GL state is set only after the gathering.
    void Draw(const DrawList& list, const GlFramebuffer& target) {
        // Comes before the gathering, because the textures collected there are still needed in
        // Submit.
        _rasters.Trim();
        _vertices.clear();
        _runs.clear();
        _shapes.clear();
        for (const DrawList::Command& command : list.commands()) {
            // The first run is the next one to be made, so no run is shared with the shape before
            // and a hidden shape can be left out by whole runs. AddVertex finds this shape as the
            // last of _shapes.
            Shape& shape = _shapes.emplace_back(Shape{.firstRun = _runs.size()});
            const size_t firstVertex = _vertices.size();
            bool isOpaque = false;
            if (const auto* triangles = std::get_if<DrawList::Triangles>(&command.shape))
                isOpaque = AddTriangles(command.state, *triangles, list.VerticesOf(*triangles));
            else
                AddText(command.state, std::get<DrawList::TextRun>(command.shape));
            // The span is taken only now, since adding vertices may have moved the vector's
            // storage.
            Bound(shape, command.state, std::span(_vertices).subspan(firstVertex), isOpaque);
        }
        LeaveOutHidden(target);
        BatchShown();
        Submit(target);
    }

    int drawCalls() const { return static_cast<int>(_batches.size()); }

private:
    // What one command drew: its runs of vertices, the pixels they may touch, and those that it paints over whatever
    // lies under them.
    struct Shape {
        size_t firstRun = 0;
        size_t runCount = 0;
        // Unset when the command left no vertices, as when its picture has no texture.
        std::optional<Rect> bounds;
        std::optional<Rect> cover;
        bool isHidden = false;
    };

    void AddVertex(const DrawState& state, const TextureRegion& region, const DrawVertex& vertex) {
        const size_t firstRun = _shapes.back().firstRun;
        // The first vertex of a shape starts a run even if texture and clip match the last one;
        // BatchShown joins such runs again.
        if (_runs.size() == firstRun || _runs.back().texture != region.texture || _runs.back().clip != state.clip)
            _runs.push_back({region.texture, state.clip, static_cast<int>(_vertices.size()), 0});
        ++_runs.back().count;
        _shapes.back().runCount = _runs.size() - firstRun;

        const Color color = vertex.color * state.tint;
        // An additive vertex gets alpha 0, so the blending in Submit keeps all of what lies below
        // and adds the colour to it. A colour of (1, 0.5, 0) at alpha 0.5 is stored as (0.5, 0.25,
        // 0) with alpha 0.5, or 0 if additive.
        _vertices.push_back({state.transform.Apply(vertex.position),
                             region.uv.At(vertex.uv),
                             state.grey ? 1.0f : 0.0f,
                             {color.r * color.a, color.g * color.a, color.b * color.a, state.additive ? 0 : color.a}});
    }

    // A shape covers what lies under it where it is a single upright quad of an opaque picture at full alpha: blended
    // over anything, such a pixel gives the same colour.
    void Bound(Shape& shape, const DrawState& state, std::span<const Vertex> vertices, bool isOpaque) {
        if (vertices.empty())
            return;
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const Vertex& vertex : vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        // Uses the rounded scissor, not the clip itself, because those are the pixels that GL
        // really lets through. An unrounded cover could claim a row of pixels that is never
        // painted.
        const std::optional<Rect> scissor = state.clip ? std::optional(ScissorOf(*state.clip)) : std::nullopt;
        const auto clipped = [&](const Rect& rect) { return scissor ? rect.Intersection(*scissor) : rect; };
        shape.bounds = clipped(Rect::FromCorners(low, high));
        if (!isOpaque || state.additive ||
            !std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 1; }))
            return;
        if (const std::optional<Rect> filled = FilledRect(vertices))
            shape.cover = clipped(*filled);
    }

    // Marks every shape that a later one covers whole; nothing of it would show.
    void LeaveOutHidden(const GlFramebuffer& target) {
        const Rect screen{0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())};
        std::vector<Rect> covers;
        // Going backwards, covers holds only shapes that are painted later than the one being
        // tested.
        for (auto shape = _shapes.rbegin(); shape != _shapes.rend(); ++shape) {
            if (!shape->bounds)
                continue;
            // Only the part on screen matters: a background from -50 to 850 is hidden by a cover
            // from 0 to 800 if the target is 800 wide.
            const Rect seen = shape->bounds->Intersection(screen);
            // One cover has to enclose the shape alone; two that hide it only together do not
            // count.
            shape->isHidden = std::ranges::any_of(covers, [&](const Rect& cover) { return Encloses(cover, seen); });
            // A hidden shape adds no cover, since the one that hides it already reaches as far
            // within the screen.
            if (shape->cover && !shape->isHidden)
                covers.push_back(*shape->cover);
        }
    }

    // The runs of the shapes that show, each batch one call: vertices of the same texture and clip, one after another.
    void BatchShown() {
        _batches.clear();
        _drawn.clear();
        for (const Shape& shape : _shapes) {
            if (shape.isHidden)
                continue;
            for (size_t index = shape.firstRun; index < shape.firstRun + shape.runCount; ++index) {
                const Batch& run = _runs[index];
                // Compared with the last batch that shows, not the last run gathered: with
                // textures A, B, A and the middle shape hidden, both A shapes go into one call.
                if (_batches.empty() || _batches.back().texture != run.texture || _batches.back().clip != run.clip)
                    _batches.push_back({run.texture, run.clip, static_cast<int>(_drawn.size()), 0});
                // The batch counts from its place in _drawn, while run.first points into
                // _vertices.
                _batches.back().count += run.count;
                _drawn.insert(_drawn.end(), _vertices.begin() + run.first, _vertices.begin() + run.first + run.count);
            }
        }
    }

    void AddQuad(const DrawState& state, const TextureRegion& region, const Rect& rect, const Color& color) {
        if (region.texture == 0)
            return;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
            AddVertex(state, region, {rect.At(corner), corner, color});
    }

    // Whether its picture is opaque.
    bool AddTriangles(const DrawState& state, const DrawList::Triangles& triangles,
                      std::span<const DrawVertex> vertices) {
        const TextureRegion region = _rasters.Get(triangles.sprite, triangles.pixelsPerUnit);
        if (region.texture == 0)
            return false;
        for (const DrawVertex& vertex : vertices)
            AddVertex(state, region, vertex);
        return region.isOpaque;
    }

    // All outlines go first, so that none covers a neighbouring letter.
    void AddText(const DrawState& state, const DrawList::TextRun& run) {
        const TextPaint& paint = run.paint;
        const Vec2 stretch = state.transform.stretch();
        // The axis that is stretched more decides, so that glyphs are fine enough for both.
        const float pixelsPerUnit = std::max(stretch.x, stretch.y);
        // A text that has shrunk to fit takes its outline with it.
        const float shrink = run.layout->fontSize / run.layout->style.size;

        const auto addGlyphs = [&](float outline, float drop, auto colorOf) {
            for (const PlacedGlyph& placed : run.layout->glyphs) {
                // Hidden characters are skipped here and not in the layout, so the visible ones
                // keep their places while a text is revealed.
                if (placed.character >= paint.visibleCharacters)
                    continue;
                // The raster size is in pixels, but the outline is a fraction of the glyph's size:
                // 3 on a glyph of 24 is 0.125. Dividing by each glyph's own size keeps the outline
                // equally wide across mixed sizes.
                const RasterCache::Glyph& glyph = _rasters.Get(*placed.face, placed.index, placed.size * pixelsPerUnit,
                                                               outline * shrink / placed.size);
                // y points up, so a drop is subtracted.
                const Vec2 origin = run.topLeft + placed.origin - Vec2(0, drop * shrink);
                Color color = colorOf(placed);
                // The paint's alpha fades every pass, which is why the fill colour below is given
                // alpha 1 and not the paint's own; otherwise it would count twice.
                color.a *= paint.color.a;
                // Glyph bounds are relative to the font size, so they are scaled by it here.
                AddQuad(state, glyph.region,
                        Rect::FromCorners(origin + glyph.bounds.min() * placed.size,
                                          origin + glyph.bounds.max() * placed.size),
                        color);
            }
        };
        const auto outlineColor = [&](const PlacedGlyph&) { return paint.outlineColor; };
        // Painted from back to front: the dropped copy, the outline, then the letters. The dropped
        // copy is as thick as the outlined text.
        if (paint.drop > 0)
            addGlyphs(paint.outline, paint.drop, outlineColor);
        if (paint.outline > 0)
            addGlyphs(paint.outline, 0, outlineColor);
        addGlyphs(0, 0, [&](const PlacedGlyph& placed) {
            return placed.color.value_or(Color(paint.color.r, paint.color.g, paint.color.b, 1));
        });
        AddInlineSprites(state, run, pixelsPerUnit);
    }

    void AddInlineSprites(const DrawState& state, const DrawList::TextRun& run, float pixelsPerUnit) {
        for (const PlacedSprite& placed : run.layout->sprites) {
            if (placed.character >= run.paint.visibleCharacters)
                continue;
            // Pixels for each unit of the sprite, by height: a sprite 64 high placed 20 high at 2
            // pixels a unit gives 0.625.
            const float density = pixelsPerUnit * placed.rect.height / placed.sprite.size().y;
            AddQuad(state, _rasters.Get(placed.sprite, density),
                    Rect::FromCorners(run.topLeft + placed.rect.min(), run.topLeft + placed.rect.max()),
                    Color(1, 1, 1, run.paint.color.a));
        }
    }

    void Submit(const GlFramebuffer& target) {
        target.Bind();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Colours are already multiplied by alpha, so the source is added as it is. This lets
        // normal and additive shapes share a batch without a change of blend state.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        _shader.Use();
        _shader.Set("targetSize", Vec2(target.width(), target.height()));
        _array.Bind();
        _buffer.Upload(_drawn);

        for (const Batch& batch : _batches) {
            ApplyClip(batch.clip);
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        }
        // A scissor left on would also cut later draws and clears, whoever makes them.
        glDisable(GL_SCISSOR_TEST);
    }

    GlShader _shader{"flat", VertexShader, FragmentShader};
    GlBuffer _buffer{GlBuffer::Kind::Vertices, GlBuffer::Usage::Stream};
    GlVertexArray _array;
    RasterCache _rasters;
    std::vector<Vertex> _vertices; // of every shape
    std::vector<Batch> _runs;      // of every shape, none shared by two
    std::vector<Shape> _shapes;
    std::vector<Vertex> _drawn; // of the shapes that show, as the batches draw them
    std::vector<Batch> _batches;
};

// Defined here because Painter is an incomplete type in the header, and the unique_ptr needs it
// whole to delete it.
DrawListRenderer::DrawListRenderer() = default;
DrawListRenderer::~DrawListRenderer() = default;

void DrawListRenderer::Draw(const DrawList& list, const GlFramebuffer& target) {
    // Made on the first Draw and not in the constructor, because its shader and buffers need a GL
    // context.
    if (!_painter)
        _painter = std::make_unique<Painter>();
    _painter->Draw(list, target);
}

int DrawListRenderer::drawCalls() const {
    return _painter ? _painter->drawCalls() : 0;
}

} // namespace ostrabay
