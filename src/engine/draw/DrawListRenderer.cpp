#include "engine/draw/DrawListRenderer.h"

#include "engine/draw/DrawList.h"
#include "engine/draw/RasterCache.h"
#include "engine/gl/Gl.h"
#include "engine/gl/GlBuffer.h"
#include "engine/gl/GlFramebuffer.h"
#include "engine/gl/GlShader.h"

#include <cstddef>

namespace ostrabay {
namespace {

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

void ApplyClip(const std::optional<Rect>& clip) {
    if (!clip)
        return glDisable(GL_SCISSOR_TEST);
    const auto pixel = [](float position) { return static_cast<int>(std::lround(position)); };
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixel(clip->x), pixel(clip->y), std::max(0, pixel(clip->max().x) - pixel(clip->x)),
              std::max(0, pixel(clip->max().y) - pixel(clip->y)));
}

} // namespace

class DrawListRenderer::Painter {
public:
    Painter() {
        _array.Attach(_buffer, {0, 2, sizeof(Vertex), offsetof(Vertex, position)});
        _array.Attach(_buffer, {1, 3, sizeof(Vertex), offsetof(Vertex, uv)});
        _array.Attach(_buffer, {2, 4, sizeof(Vertex), offsetof(Vertex, color)});
    }

    // Sprites from code may draw while they are asked for, so all GL state is set only after the gathering.
    void Draw(const DrawList& list, const GlFramebuffer& target) {
        _rasters.Trim();
        _vertices.clear();
        _batches.clear();
        for (const DrawList::Command& command : list.commands()) {
            if (const auto* triangles = std::get_if<DrawList::Triangles>(&command.shape))
                AddTriangles(command.state, *triangles, list.VerticesOf(*triangles));
            else
                AddText(command.state, std::get<DrawList::TextRun>(command.shape));
        }
        Submit(target);
    }

    int drawCalls() const { return static_cast<int>(_batches.size()); }

private:
    void AddVertex(const DrawState& state, const TextureRegion& region, const DrawVertex& vertex) {
        if (_batches.empty() || _batches.back().texture != region.texture || _batches.back().clip != state.clip)
            _batches.push_back({region.texture, state.clip, static_cast<int>(_vertices.size()), 0});
        ++_batches.back().count;

        const Color color = vertex.color * state.tint;
        _vertices.push_back({state.transform.Apply(vertex.position),
                             region.uv.At(vertex.uv),
                             state.grey ? 1.0f : 0.0f,
                             {color.r * color.a, color.g * color.a, color.b * color.a, state.additive ? 0 : color.a}});
    }

    void AddQuad(const DrawState& state, const TextureRegion& region, const Rect& rect, const Color& color) {
        if (region.texture == 0)
            return;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
            AddVertex(state, region, {rect.At(corner), corner, color});
    }

    void AddTriangles(const DrawState& state, const DrawList::Triangles& triangles,
                      std::span<const DrawVertex> vertices) {
        const TextureRegion region = _rasters.Get(triangles.sprite, triangles.pixelsPerUnit);
        if (region.texture == 0)
            return;
        for (const DrawVertex& vertex : vertices)
            AddVertex(state, region, vertex);
    }

    // All outlines go first, so that none covers a neighbouring letter.
    void AddText(const DrawState& state, const DrawList::TextRun& run) {
        const TextPaint& paint = run.paint;
        const Vec2 stretch = state.transform.stretch();
        const float pixelsPerUnit = std::max(stretch.x, stretch.y);
        // A text that has shrunk to fit takes its outline with it.
        const float shrink = run.layout->fontSize / run.layout->style.size;

        const auto addGlyphs = [&](float outline, float drop, auto colorOf) {
            for (const PlacedGlyph& placed : run.layout->glyphs) {
                if (placed.character >= paint.visibleCharacters)
                    continue;
                const RasterCache::Glyph& glyph = _rasters.Get(*placed.face, placed.index, placed.size * pixelsPerUnit,
                                                               outline * shrink / placed.size);
                const Vec2 origin = run.topLeft + placed.origin - Vec2(0, drop * shrink);
                Color color = colorOf(placed);
                color.a *= paint.color.a;
                AddQuad(state, glyph.region,
                        Rect::FromCorners(origin + glyph.bounds.min() * placed.size,
                                          origin + glyph.bounds.max() * placed.size),
                        color);
            }
        };
        const auto outlineColor = [&](const PlacedGlyph&) { return paint.outlineColor; };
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
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTexture(GL_TEXTURE0);
        _shader.Use();
        _shader.Set("targetSize", Vec2(target.width(), target.height()));
        _array.Bind();
        _buffer.Upload(_vertices);

        for (const Batch& batch : _batches) {
            ApplyClip(batch.clip);
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        }
        glDisable(GL_SCISSOR_TEST);
    }

    GlShader _shader{"flat", VertexShader, FragmentShader};
    GlBuffer _buffer{GlBuffer::Kind::Vertices, GlBuffer::Usage::Stream};
    GlVertexArray _array;
    RasterCache _rasters;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

DrawListRenderer::DrawListRenderer() = default;
DrawListRenderer::~DrawListRenderer() = default;

void DrawListRenderer::Draw(const DrawList& list, const GlFramebuffer& target) {
    if (!_painter)
        _painter = std::make_unique<Painter>();
    _painter->Draw(list, target);
}

int DrawListRenderer::drawCalls() const {
    return _painter ? _painter->drawCalls() : 0;
}

} // namespace ostrabay
