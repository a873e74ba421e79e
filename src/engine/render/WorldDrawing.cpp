#include "engine/render/WorldDrawing.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/draw/FrameComposer.h"
#include "engine/draw/RasterCache.h"
#include "engine/gl/Gl.h"
#include "engine/gl/GlBuffer.h"
#include "engine/gl/GlFramebuffer.h"
#include "engine/gl/GlShader.h"
#include "engine/host/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Sea.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldShaders.h"
#include "engine/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace ostrabay {
namespace {

// How far below and above the sea the floor heights are kept, in metres.
constexpr float FloorDepth = 8;
constexpr float FloorRange = 16;
constexpr int FloorResolution = 512;
// In a crowd larger than this, figures cast ovals even where they could cast their outlines, and are drawn coarse, to
// keep within the triangle budget.
constexpr int MostFiguresInDetail = 64;
// A figure that stands fewer pixels tall than this is drawn coarse: its eyes and trim would not show.
constexpr float SmallestDetailedFigure = 64;
// Without waves the sea is flat, and larger facets look the same.
constexpr float CalmSeaCellScale = 6;
// Metres at the sea's edge over which it fades into what lies beyond.
constexpr float SeaEdgeFade = 30;
// The wind where no environment sets one.
constexpr Vec2 DefaultWind(0.6f, 0.3f);
// Mesh pieces that no frame has drawn for this long are let go.
constexpr int FramesToKeepMeshes = 120;

// Instances of one call; more go into the next.
constexpr int MostInstancesPerCall = 1024;

struct Instance {
    Vec4 tint;
    Vec4 overlay; // colour and how strongly it shows
    Vec4 params;  // glow, grey, wind phase
};

struct Spot {
    Vec4 centreAndSize;
    Vec4 color;      // premultiplied
    Vec4 stretch{0}; // xyz: the world length over which it is drawn out, along its motion
};

struct GpuVertex {
    Vec3 position;
    Vec3 normal;
    Vec4 color;
    Vec3 glowSwayAndBone;
};

// Where the vertices of a piece lie in its own space, and how far a wind of strength 1 sways them at most.
struct PieceReach {
    Bounds bounds;
    float sway = 0;
};

// A mesh with all its pieces in one buffer; each vertex knows its piece, whose matrix comes from the bone texture.
struct MeshGpu {
    std::shared_ptr<const ModelMesh> mesh; // keeps the address from being used again
    std::vector<PieceReach> pieces;
    GlBuffer vertices;
    GlVertexArray array;
    int vertexCount = 0;
    int lastFrame = 0;
};

// The instances of one mesh, and the matrix of every piece of each.
struct Batch {
    const MeshGpu* mesh;
    std::vector<Instance> instances;
    std::vector<Mat4> matrices;
};

// Batches by mesh, in the order in which the meshes first came.
class Batches {
public:
    Batch& For(const MeshGpu* mesh) {
        auto [found, isNew] = _index.try_emplace(mesh, _batches.size());
        if (isNew)
            _batches.push_back({mesh, {}, {}});
        return _batches[found->second];
    }
    const std::vector<Batch>& batches() const { return _batches; }

private:
    std::map<const MeshGpu*, size_t> _index;
    std::vector<Batch> _batches;
};

// What a camera that draws only sprites puts in its picture, to tell whether the picture it drew last still stands.
struct StillSprite {
    Sprite sprite; // held, so that no other sprite comes to the same place
    Mat4 model;
    Vec2 size;
    Material material;
    SpriteRenderer::Masking masking;
    int order;

    bool operator==(const StillSprite&) const = default;
};

struct StillMask {
    Sprite sprite;
    Mat4 model;
    Vec2 size;
    float cutoff;

    bool operator==(const StillMask&) const = default;
};

struct StillView {
    Mat4 view;
    Mat4 projection;
    Vec4 pixels;
    Camera::Clear clear;
    Color background;
    int quality;
    std::vector<StillSprite> sprites;
    std::vector<StillMask> masks;
    // Every sprite in view covers all of it, so no edge of one shows: each pixel's samples would all agree.
    bool isEdgeless = true;

    bool operator==(const StillView&) const = default;
};

// Whether the sprite or mask of `size`, upright and centred in the x-y plane of `model`, covers all of the view. An
// edge that lies along the view's own, as a backdrop as tall as the view has, counts as covering it: within a small
// part of a pixel it meets no sample.
bool CoversView(const Mat4& viewProjection, const Mat4& model, Vec2 size) {
    constexpr float Tolerance = 1e-4f; // of the view's half width or height
    const Vec3 half(size / 2.f, 0);
    const std::array<Vec2, 4> around = {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    std::array<Vec2, 4> corners;
    for (size_t i = 0; i < around.size(); ++i) {
        const Vec4 clip = viewProjection * model * Vec4(half * Vec3(around[i], 0), 1);
        if (clip.w <= 0)
            return false;
        corners[i] = Vec2(clip) / clip.w;
    }
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float turn = cross(corners[1] - corners[0], corners[2] - corners[1]) >= 0 ? 1.f : -1.f;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        const float length = glm::length(edge);
        if (length <= 0)
            return false;
        // Each corner of the view on the inner side of the edge, or on it.
        for (const Vec2& view : around)
            if (turn * cross(edge, view - corners[i]) / length < -Tolerance)
                return false;
    }
    return true;
}

// A box around every particle of the system as it is drawn, drawn out along its motion.
Bounds ParticleBounds(const ParticleSystem& system) {
    const Mat4& matrix = system.node().worldMatrix();
    const float scale = system.worldSpace() ? 1 : system.node().worldScale().x;
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const ParticleSystem::Particle& particle : system.particles()) {
        const Vec3 at = system.worldSpace() ? particle.position : Vec3(matrix * Vec4(particle.position, 1));
        const Vec3 motion = system.worldSpace() ? particle.velocity : Vec3(matrix * Vec4(particle.velocity, 0));
        // A spot's corners lie within its width across and its width and streak along, on axes of any turn.
        const float reach = system.SizeAt(particle) * scale + glm::length(motion) * system.stretch();
        low = glm::min(low, at - reach);
        high = glm::max(high, at + reach);
    }
    return Bounds::FromCorners(low, high);
}

// The box around a sprite or a mask of `size`, upright and centred in the x-y plane of `model`.
Bounds QuadBounds(const Mat4& model, Vec2 size) {
    const Vec3 half(size / 2.f, 0);
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 at(model * Vec4(half * Vec3(corner, 0), 1));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return Bounds::FromCorners(low, high);
}

// Pixels of a target, for the scissor.
struct ScissorBox {
    GLint x = 0, y = 0;
    GLsizei width = 0, height = 0;

    static ScissorBox Of(Vec4 pixels) {
        const auto round = [](float value) { return static_cast<GLint>(std::lround(value)); };
        return {round(pixels.x), round(pixels.y), round(pixels.z), round(pixels.w)};
    }
    void Apply() const { glScissor(x, y, width, height); }
    bool operator==(const ScissorBox&) const = default;
};

// The pixels of a camera's view that what it draws may touch, box by box: all of them should a box reach behind the
// camera.
class TouchedPixels {
public:
    TouchedPixels(const Mat4& viewProjection, Vec4 pixels) : _viewProjection(viewProjection), _pixels(pixels) {}

    void Add(const Bounds& box) {
        if (_isWhole)
            return;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 offset((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            const Vec4 clip = _viewProjection * Vec4(box.center + box.extents * offset, 1);
            if (clip.w <= 0) {
                _isWhole = true;
                return;
            }
            const Vec2 at =
                Vec2(_pixels.x, _pixels.y) + (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(_pixels.z, _pixels.w);
            _low = glm::min(_low, at);
            _high = glm::max(_high, at);
        }
    }
    void AddWhole() { _isWhole = true; }

    // Within `view`, a pixel wider all round, so that every sample of a pixel touched is inside.
    ScissorBox Within(const ScissorBox& view) const {
        if (_isWhole)
            return view;
        if (_low.x > _high.x)
            return {view.x, view.y, 0, 0};
        const auto clamp = [](float value, GLint from, GLint to) {
            return static_cast<GLint>(std::clamp(value, static_cast<float>(from), static_cast<float>(to)));
        };
        const GLint left = clamp(std::floor(_low.x) - 1, view.x, view.x + view.width);
        const GLint bottom = clamp(std::floor(_low.y) - 1, view.y, view.y + view.height);
        const GLint right = clamp(std::ceil(_high.x) + 1, left, view.x + view.width);
        const GLint top = clamp(std::ceil(_high.y) + 1, bottom, view.y + view.height);
        return {left, bottom, right - left, top - bottom};
    }

private:
    Mat4 _viewProjection;
    Vec4 _pixels;
    Vec2 _low{std::numeric_limits<float>::max()};
    Vec2 _high{std::numeric_limits<float>::lowest()};
    bool _isWhole = false;
};

Vec3 ToVec3(const Color& color) {
    return {color.r, color.g, color.b};
}

Vec4 ToVec4(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

ModelDetail Lowered(ModelDetail detail) {
    if (!Quality::current().coarseModels || detail == ModelDetail::Coarse)
        return detail;
    return detail == ModelDetail::Fine ? ModelDetail::Normal : ModelDetail::Coarse;
}

// Wind moves every tree a little out of step with its neighbours. The phase follows where the tree stands in its
// parent, which stays put as a boat or a figure carries it, and never what else the game made before it.
float PhaseOf(const Node& node) {
    const Vec3 at = node.localPosition();
    const float scatter = std::sin(at.x * 12.9898f + at.y * 4.1414f + at.z * 78.233f) * 43758.547f;
    return (scatter - std::floor(scatter)) * 36;
}

} // namespace

class WorldDrawing::Painter {
public:
    Painter()
        : _models("world models", std::string(WorldShaders::Bones).append(WorldShaders::ModelVertex),
                  std::string(WorldShaders::Lighting).append(WorldShaders::ModelFragment)),
          _depths("world depths", std::string(WorldShaders::Bones).append(WorldShaders::DepthVertex),
                  WorldShaders::DepthFragment),
          _sea("world sea", WorldShaders::SeaVertex,
               std::string(WorldShaders::Lighting).append(WorldShaders::SeaFragment)),
          _spots("world spots", WorldShaders::SpotVertex, WorldShaders::SpotFragment),
          _sprites("world sprites", WorldShaders::SpriteVertex, WorldShaders::SpriteFragment),
          _instances(GlBuffer::Kind::Vertices, GlBuffer::Usage::Stream),
          _spotBuffer(GlBuffer::Kind::Vertices, GlBuffer::Usage::Stream) {
        _spotArray.Attach(_spotBuffer, {0, 4, sizeof(Spot), offsetof(Spot, centreAndSize), {}, true});
        _spotArray.Attach(_spotBuffer, {1, 4, sizeof(Spot), offsetof(Spot, color), {}, true});
        _spotArray.Attach(_spotBuffer, {2, 4, sizeof(Spot), offsetof(Spot, stretch), {}, true});
        GLuint texture = 0;
        glGenTextures(1, &texture);
        _bones = GlHandle(texture, [](unsigned id) { glDeleteTextures(1, &id); });
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    void Draw(const GlFramebuffer& frame) {
        ++_frame;
        _rasters.Trim();
        RenderStats& stats = Shared<RenderStats>();
        stats = {};
        const std::vector<Camera*> cameras = Camera::all();
        stats.cameras = static_cast<int>(cameras.size());
        if (cameras.empty())
            return;
        const Quality& quality = Quality::current();
        _renderers = ModelRenderer::all();
        _floors.clear();

        bool drewScreen = false;
        for (Camera* camera : cameras) {
            if (camera->drawsToTexture()) {
                DrawToTexture(*camera, quality);
            } else {
                const GlFramebuffer& target = ScreenTarget(frame, quality);
                if (!drewScreen) {
                    // The composer's backdrop shows wherever no camera draws. A frame cannot be copied into many
                    // samples, so the backdrop is cleared anew.
                    target.Clear(FrameComposer::Backdrop);
                    drewScreen = true;
                }
                DrawCamera(*camera, target, quality);
            }
        }
        if (drewScreen)
            _screen->CopyTo(frame);
        frame.Bind();
        RestoreState();
        Trim();
    }

private:
    const GlFramebuffer& ScreenTarget(const GlFramebuffer& frame, const Quality& quality) {
        if (!_screen || _screen->width() != frame.width() || _screen->height() != frame.height() ||
            _screenSamples != quality.samples) {
            _screen = std::make_unique<GlFramebuffer>(frame.width(), frame.height(), GlFramebuffer::Kind::ColorAndDepth,
                                                      quality.samples);
            _screenSamples = quality.samples;
        }
        return *_screen;
    }

    struct TextureTarget {
        Ref<Camera> camera;
        std::unique_ptr<GlFramebuffer> samples;
        std::unique_ptr<GlFramebuffer> resolved;
        int lastFrame = 0;
        std::optional<StillView> still; // what `resolved` shows, if it drew only sprites
        ScissorBox drawn;               // outside it, `resolved` shows the camera's clear colour
    };

    // Resolves the samples within `drawn` into the picture, whose pixels outside it show the clear colour.
    static void Resolve(const Camera& camera, TextureTarget& target, const ScissorBox& drawn) {
        if (target.drawn != drawn) {
            target.resolved->Bind();
            glEnable(GL_SCISSOR_TEST);
            target.drawn.Apply();
            const Color& back = camera.background();
            glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        }
        target.drawn = drawn;
        if (drawn.width <= 0 || drawn.height <= 0)
            return;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.samples->id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.resolved->id());
        const GLint right = drawn.x + drawn.width, top = drawn.y + drawn.height;
        glBlitFramebuffer(drawn.x, drawn.y, right, top, drawn.x, drawn.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    // What the camera would draw, if that is only sprites and masks whose pictures never change over a picture that
    // it clears; nothing if it sees a model, a sea, a particle or a sprite of a texture that code draws.
    std::optional<StillView> Still(const Camera& camera) const {
        if (camera.clear() != Camera::Clear::Color)
            return std::nullopt;
        for (const ModelRenderer* renderer : _renderers)
            if (camera.Sees(renderer->node().layer()) && camera.Sees(renderer->worldBounds()))
                return std::nullopt;
        for (const Sea* sea : Sea::all())
            if (camera.Sees(sea->node().layer()))
                return std::nullopt;
        for (const ParticleSystem* system : ParticleSystem::all())
            if (camera.Sees(system->node().layer()) && !system->particles().empty() &&
                camera.Sees(ParticleBounds(*system)))
                return std::nullopt;
        StillView still{.view = camera.viewMatrix(),
                        .projection = camera.projectionMatrix(),
                        .pixels = camera.pixelRect(),
                        .clear = camera.clear(),
                        .background = camera.background(),
                        .quality = Quality::level()};
        const Mat4 viewProjection = still.projection * still.view;
        for (const SpriteRenderer* sprite : SpriteRenderer::all()) {
            if (!camera.Sees(sprite->node().layer()) || sprite->color().a <= 0)
                continue;
            if (sprite->sprite() && sprite->sprite().source().texture)
                return std::nullopt;
            still.sprites.push_back({sprite->sprite(), sprite->node().worldMatrix(), sprite->size(), sprite->material(),
                                     sprite->masking(), sprite->order()});
            if (camera.Sees(QuadBounds(sprite->node().worldMatrix(), sprite->size())))
                still.isEdgeless = still.isEdgeless && sprite->material().arc >= 360 &&
                                   CoversView(viewProjection, sprite->node().worldMatrix(), sprite->size());
        }
        for (const SpriteMask* mask : SpriteMask::all())
            if (camera.Sees(mask->node().layer()))
                still.masks.push_back({mask->sprite(), mask->node().worldMatrix(), mask->size(), mask->cutoff()});
        return still;
    }

    void DrawToTexture(Camera& camera, const Quality& quality) {
        const Vec2i size(camera.targetSize());
        TextureTarget& target = _textures[camera.objectId().slot];
        if (!target.resolved || target.resolved->width() != size.x || target.resolved->height() != size.y) {
            target.samples =
                std::make_unique<GlFramebuffer>(size.x, size.y, GlFramebuffer::Kind::ColorAndDepth, quality.samples);
            target.resolved = std::make_unique<GlFramebuffer>(size.x, size.y);
            target.still.reset();
            target.drawn = {0, 0, size.x, size.y};
        }
        target.lastFrame = _frame;
        target.camera = &camera;
        // A backdrop that stands still is drawn once, rather than again at every frame for the same picture.
        std::optional<StillView> still = Still(camera);
        if (!still || !target.still || *still != *target.still) {
            if (still && still->isEdgeless) {
                // Many samples would only be averaged back to the colour that one has.
                DrawCamera(camera, *target.resolved, quality);
                target.drawn = {0, 0, size.x, size.y};
            } else if (camera.clear() == Camera::Clear::Color && camera.rect() == Vec4(0, 0, 1, 1)) {
                // Where nothing is drawn the picture is the clear colour, so only what is drawn is cleared, drawn
                // and resolved, and what the picture before drew elsewhere is cleared away.
                const ScissorBox drawn = DrawCamera(camera, *target.samples, quality, true);
                Resolve(camera, target, drawn);
            } else {
                DrawCamera(camera, *target.samples, quality);
                target.samples->CopyTo(*target.resolved);
                target.drawn = {0, 0, size.x, size.y};
            }
        }
        // Sprites blended over an opaque clear leave every pixel opaque.
        const bool isOpaque = still && camera.background().a >= 1 && camera.rect() == Vec4(0, 0, 1, 1);
        target.still = std::move(still);
        camera.SetTexture(target.resolved->texture().id(), isOpaque);
    }

    // Everything that a camera sees, into `target`, within the camera's rectangle; with `trims`, only within the
    // pixels that what it sees may touch, and the rest of its rectangle is left as it was. The pixels drawn within.
    ScissorBox DrawCamera(const Camera& camera, const GlFramebuffer& target, const Quality& quality,
                          bool trims = false) {
        const Environment fallback;
        const Environment& environment = Environment::current() ? *Environment::current() : fallback;
        const Node* sunNode = Environment::current() ? &Environment::current()->node() : nullptr;
        _sunDirection = sunNode ? -sunNode->forward() : Math::Normalized(Vec3(-0.45f, 0.8f, -0.4f));

        Batches opaque, seeThrough, additive, casters, mirrored;
        std::vector<Spot> footprints;
        std::optional<Bounds> casterBounds;
        const bool crowd = FigureCount(camera) > MostFiguresInDetail;
        const bool figureShadows = quality.figureShadows && !crowd;
        for (ModelRenderer* renderer : _renderers) {
            const Node& node = renderer->node();
            if (!camera.Sees(node.layer()))
                continue;
            const Bounds bounds = renderer->worldBounds();
            const bool ownShadow = renderer->castsShadow() && (renderer->footprint() <= 0 || figureShadows);
            if (ownShadow) {
                casterBounds = casterBounds ? casterBounds->Joined(bounds) : bounds;
                Collect(*renderer, ModelDetail::Coarse, casters, nullptr);
            }
            if (!camera.Sees(bounds))
                continue;
            if (renderer->footprint() > 0 && !figureShadows && renderer->castsShadow()) {
                const float radius = renderer->footprint() * std::max(node.worldScale().x, node.worldScale().z);
                const float darkness = environment.shadowStrength() * 0.62f;
                footprints.push_back({Vec4(node.position() + Vec3(0, 0.03f, 0), radius), Vec4(0, 0, 0, darkness)});
            }
            const Material& material = renderer->material();
            // A node scaled by a negative number turns its triangles inside out.
            const bool isMirrored = glm::determinant(glm::mat3(node.worldMatrix())) < 0;
            Batches& into = material.additive           ? additive
                            : material.color.a < 0.999f ? seeThrough
                            : isMirrored                ? mirrored
                                                        : opaque;
            const bool coarseFigure =
                renderer->footprint() > 0 && (crowd || PixelsTall(camera, bounds) < SmallestDetailedFigure);
            Collect(*renderer, coarseFigure ? ModelDetail::Coarse : Lowered(renderer->detail()), into, &camera);
        }

        const Mat4 light =
            casterBounds && quality.shadowResolution > 0 ? DrawShadows(*casterBounds, casters, quality) : Mat4(1);
        const bool hasShadows = casterBounds.has_value();
        for (Sea* sea : Sea::all())
            if (camera.Sees(sea->node().layer()))
                DrawFloor(*sea);

        const Mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
        const ScissorBox view = ScissorBox::Of(camera.pixelRect());
        const ScissorBox drawn =
            trims
                ? Touched(camera, viewProjection, {&opaque, &seeThrough, &additive, &mirrored}, footprints).Within(view)
                : view;
        target.Bind();
        glViewport(view.x, view.y, view.width, view.height);
        glEnable(GL_SCISSOR_TEST);
        drawn.Apply();
        glDepthMask(GL_TRUE);
        if (camera.clear() == Camera::Clear::Color) {
            const Color& back = camera.background();
            glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (camera.clear() == Camera::Clear::Depth) {
            glClear(GL_DEPTH_BUFFER_BIT);
        }

        UseLitShader(_models, environment, camera, viewProjection, light, hasShadows, quality);
        _models.Set("normalOffset", _shadowTexelWorld * 1.5f);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        glDisable(GL_BLEND);
        DrawBatches(opaque);
        glFrontFace(GL_CCW);
        DrawBatches(mirrored);
        glFrontFace(GL_CW);

        for (Sea* sea : Sea::all())
            if (camera.Sees(sea->node().layer()))
                DrawSea(*sea, environment, camera, viewProjection, light, hasShadows, quality);

        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        DrawSpots(footprints, viewProjection, Math::Right, Math::Forward, 0.6f);

        _models.Use();
        DrawBatches(seeThrough);
        glBlendFunc(GL_ONE, GL_ONE);
        DrawBatches(additive);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        DrawSprites(camera, target, viewProjection, drawn);
        DrawParticles(camera, viewProjection, quality);
        glDepthMask(GL_TRUE);
        glDisable(GL_SCISSOR_TEST);
        return drawn;
    }

    // The pixels that the camera's models, ovals, sea, sprites and particles may touch, each model piece by piece as
    // its bones hold it and as far as the wind may sway it.
    TouchedPixels Touched(const Camera& camera, const Mat4& viewProjection,
                          std::initializer_list<const Batches*> models, const std::vector<Spot>& footprints) const {
        TouchedPixels touched(viewProjection, camera.pixelRect());
        const Environment* environment = Environment::current();
        const float wind = glm::length(environment ? environment->wind() : DefaultWind);
        for (const Batches* batches : models)
            for (const Batch& batch : batches->batches()) {
                const std::vector<PieceReach>& pieces = batch.mesh->pieces;
                for (size_t instance = 0; instance < batch.instances.size(); ++instance)
                    for (size_t piece = 0; piece < pieces.size(); ++piece) {
                        Bounds box = pieces[piece].bounds.Transformed(batch.matrices[instance * pieces.size() + piece]);
                        box.extents += Vec3(1, 0, 1) * (wind * pieces[piece].sway);
                        touched.Add(box);
                    }
            }
        for (const Spot& spot : footprints)
            touched.Add({Vec3(spot.centreAndSize), Vec3(spot.centreAndSize.w, 0, spot.centreAndSize.w)});
        for (const Sea* sea : Sea::all())
            if (camera.Sees(sea->node().layer()))
                touched.AddWhole();
        for (const SpriteRenderer* sprite : SpriteRenderer::all())
            if (camera.Sees(sprite->node().layer()) && sprite->color().a > 0) {
                const Bounds box = QuadBounds(sprite->node().worldMatrix(), sprite->size());
                if (camera.Sees(box))
                    touched.Add(box);
            }
        for (const ParticleSystem* system : ParticleSystem::all())
            if (camera.Sees(system->node().layer()) && !system->particles().empty()) {
                const Bounds box = ParticleBounds(*system);
                if (camera.Sees(box))
                    touched.Add(box);
            }
        return touched;
    }

    int FigureCount(const Camera& camera) const {
        return static_cast<int>(std::ranges::count_if(_renderers, [&](const ModelRenderer* renderer) {
            return renderer->footprint() > 0 && camera.Sees(renderer->node().layer());
        }));
    }

    // Adds every piece of the renderer's model, as it stands, to `into`. Without a camera it is for a shadow.
    void Collect(const ModelRenderer& renderer, ModelDetail detail, Batches& into, const Camera* camera) {
        std::shared_ptr<const ModelMesh> mesh;
        try {
            mesh = renderer.Mesh(detail);
        } catch (const std::exception& error) {
            // Reported once; the drawing leaves the model out and goes on.
            if (_brokenModels.insert(renderer.model()).second)
                Log::Error("{0} cannot be drawn: {1}", renderer.node().path(), error.what());
            return;
        }
        if (!mesh)
            return;
        MeshGpu& gpu = Upload(mesh);
        const Material& material = renderer.material();
        Batch& batch = into.For(&gpu);
        batch.instances.push_back({.tint = ToVec4(material.color),
                                   .overlay = Vec4(ToVec3(material.overlay), material.overlayFade * material.overlay.a),
                                   .params = Vec4(material.glow, material.grey ? 1 : 0, PhaseOf(renderer.node()), 0)});
        const Node& node = renderer.node();
        for (const ModelPiece& piece : mesh->pieces)
            batch.matrices.push_back(camera && renderer.billboard() ? glm::translate(Mat4(1), node.position()) *
                                                                          glm::mat4_cast(camera->node().rotation()) *
                                                                          glm::scale(Mat4(1), node.worldScale())
                                                                    : renderer.PieceMatrix(piece));
    }

    MeshGpu& Upload(const std::shared_ptr<const ModelMesh>& mesh) {
        MeshGpu& gpu = _meshes[mesh.get()];
        gpu.lastFrame = _frame;
        if (gpu.mesh)
            return gpu;
        gpu.mesh = mesh;
        std::vector<GpuVertex> vertices;
        for (size_t bone = 0; bone < mesh->pieces.size(); ++bone) {
            Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
            float sway = 0;
            for (const ModelVertex& vertex : mesh->pieces[bone].vertices) {
                vertices.push_back({vertex.position, vertex.normal, vertex.color,
                                    Vec3(vertex.glow, vertex.sway, static_cast<float>(bone))});
                low = glm::min(low, vertex.position);
                high = glm::max(high, vertex.position);
                sway = std::max(sway, std::abs(vertex.sway));
            }
            gpu.pieces.push_back({low.x <= high.x ? Bounds::FromCorners(low, high) : Bounds{}, sway});
        }
        gpu.vertices.Upload(vertices);
        gpu.vertexCount = static_cast<int>(vertices.size());
        constexpr size_t stride = sizeof(GpuVertex);
        gpu.array.Attach(gpu.vertices, {0, 3, stride, offsetof(GpuVertex, position)});
        gpu.array.Attach(gpu.vertices, {1, 3, stride, offsetof(GpuVertex, normal)});
        gpu.array.Attach(gpu.vertices, {2, 4, stride, offsetof(GpuVertex, color)});
        gpu.array.Attach(gpu.vertices, {3, 3, stride, offsetof(GpuVertex, glowSwayAndBone)});
        return gpu;
    }

    // The shader in use must read `bones` from texture unit 2.
    void DrawBatches(const Batches& batches) {
        RenderStats& stats = Shared<RenderStats>();
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, _bones.id());
        glActiveTexture(GL_TEXTURE0);
        for (const Batch& batch : batches.batches()) {
            const GlVertexArray& array = batch.mesh->array;
            const size_t bones = batch.mesh->mesh->pieces.size();
            for (size_t first = 0; first < batch.instances.size(); first += MostInstancesPerCall) {
                const size_t count = std::min<size_t>(MostInstancesPerCall, batch.instances.size() - first);
                _instances.Upload(batch.instances.data() + first, count * sizeof(Instance));
                constexpr size_t stride = sizeof(Instance);
                array.Attach(_instances, {8, 4, stride, offsetof(Instance, tint), {}, true});
                array.Attach(_instances, {9, 4, stride, offsetof(Instance, overlay), {}, true});
                array.Attach(_instances, {10, 4, stride, offsetof(Instance, params), {}, true});
                glActiveTexture(GL_TEXTURE2);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, static_cast<GLsizei>(bones * 4), static_cast<GLsizei>(count),
                             0, GL_RGBA, GL_FLOAT, glm::value_ptr(batch.matrices[first * bones]));
                glActiveTexture(GL_TEXTURE0);
                array.Bind();
                glDrawArraysInstanced(GL_TRIANGLES, 0, batch.mesh->vertexCount, static_cast<GLsizei>(count));
                ++stats.drawCalls;
                stats.triangles += batch.mesh->vertexCount / 3 * static_cast<int>(count);
            }
        }
        glBindVertexArray(0);
    }

    // Renders the casters' depths as the sun sees them and gives the matrix from the world to the shadow map.
    Mat4 DrawShadows(const Bounds& bounds, const Batches& casters, const Quality& quality) {
        const int resolution = quality.shadowResolution;
        if (!_shadowMap || _shadowMap->width() != resolution)
            _shadowMap = std::make_unique<GlFramebuffer>(resolution, resolution, GlFramebuffer::Kind::DepthOnly);
        const float radius = std::max(glm::length(bounds.extents), 1.f);
        const Vec3 up = std::abs(_sunDirection.y) > 0.99f ? Math::Forward : Math::Up;
        const Mat4 view = glm::lookAtLH(bounds.center + _sunDirection * radius * 2.f, bounds.center, up);
        const Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f);
        const Mat4 matrix = projection * view;
        _shadowTexelWorld = 2 * radius / static_cast<float>(resolution);

        _shadowMap->Bind();
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3);
        _depths.Use();
        _depths.Set("viewProjection", matrix);
        _depths.Set("bones", 2);
        SetWind(_depths);
        _depths.Set("floorHeight", 0.f);
        _depths.Set("heightRange", 1.f);
        _depths.Set("leavesOut", 0.f);
        DrawBatches(casters);
        glDisable(GL_POLYGON_OFFSET_FILL);
        return matrix;
    }

    struct Floor {
        std::unique_ptr<GlFramebuffer> heights;
        uint64_t signature = 0;
    };

    // How high the ground under the sea lies, seen from straight above, once a frame for each sea.
    void DrawFloor(Sea& sea) {
        const uint32_t id = sea.objectId().slot;
        if (std::ranges::find(_floors, id) != _floors.end())
            return;
        _floors.push_back(id);
        Floor& floor = _seaFloors[id];
        if (!floor.heights)
            floor.heights = std::make_unique<GlFramebuffer>(FloorResolution, FloorResolution);
        // The ground is the solid models that stand with the sea, under its parent; what comes and goes elsewhere
        // (boats, figures) leaves no shore, and neither does what is too slight to cast a shadow: an arrow or an axe
        // stuck in a house or a tile, a marker on the grass; nor do leaves that sway, such as a palm's crown over the
        // water. It seldom changes, so the picture is kept until something in it or the sea moves, comes or goes.
        uint64_t signature = sea.node().transformVersion() * 31 + std::hash<float>()(sea.size().x + sea.size().y * 7);
        const Node* land = sea.node().parent();
        std::vector<ModelRenderer*> ground;
        for (ModelRenderer* renderer : _renderers)
            if (renderer->castsShadow() && renderer->footprint() <= 0 && renderer->material().color.a >= 0.999f &&
                (!land || renderer->node().IsChildOf(*land))) {
                ground.push_back(renderer);
                signature = signature * 1000003 + renderer->objectId().slot * 131 +
                            renderer->node().transformVersion() + std::hash<std::string>()(renderer->model());
            }
        if (signature == floor.signature)
            return;
        floor.signature = signature;
        Batches batches;
        for (ModelRenderer* renderer : ground)
            Collect(*renderer, ModelDetail::Coarse, batches, nullptr);

        const Vec3 centre = sea.node().position();
        const Vec2 size = sea.size();
        const float top = centre.y + FloorRange;
        // x and z of the world become those of the picture, and the highest ground is nearest.
        Mat4 matrix(0);
        matrix[0][0] = 2 / size.x;
        matrix[3][0] = -2 * centre.x / size.x;
        matrix[2][1] = 2 / size.y;
        matrix[3][1] = -2 * centre.z / size.y;
        matrix[1][2] = -2 / (2 * FloorRange);
        matrix[3][2] = 2 * top / (2 * FloorRange) - 1;
        matrix[3][3] = 1;

        floor.heights->Clear(Color::Clear);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        _depths.Use();
        _depths.Set("viewProjection", matrix);
        _depths.Set("bones", 2);
        SetWind(_depths);
        _depths.Set("floorHeight", centre.y - FloorDepth);
        _depths.Set("heightRange", FloorRange);
        _depths.Set("leavesOut", 1.f);
        DrawBatches(batches);
    }

    void DrawSea(Sea& sea, const Environment& environment, const Camera& camera, const Mat4& viewProjection,
                 const Mat4& light, bool hasShadows, const Quality& quality) {
        SeaMesh& mesh = MeshOf(sea, quality.richWater ? 1 : CalmSeaCellScale);
        UseLitShader(_sea, environment, camera, viewProjection, light, hasShadows, quality);
        const Vec3 centre = sea.node().position();
        _sea.Set("seaCentre", centre);
        _sea.Set("seaSize", sea.size());
        _sea.Set("waveHeight", quality.richWater ? sea.waveHeight() : 0.f);
        _sea.Set("floorHeight", centre.y - FloorDepth);
        _sea.Set("heightRange", FloorRange);
        _sea.Set("deepColor", ToVec3(sea.deepColor()));
        _sea.Set("shallowColor", ToVec3(sea.shallowColor()));
        _sea.Set("foamColor", ToVec3(sea.foamColor()));
        _sea.Set("shallowDepth", sea.shallowDepth());
        _sea.Set("foamDepth", sea.foamDepth());
        _sea.Set("beyond", ToVec3(camera.background()));
        _sea.Set("edgeFade", SeaEdgeFade);
        _sea.Set("floorHeights", 1);
        _seaFloors[sea.objectId().slot].heights->texture().Bind(1);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        mesh.array.Bind();
        glDrawArrays(GL_TRIANGLES, 0, mesh.vertexCount);
        glBindVertexArray(0);
        ++Shared<RenderStats>().drawCalls;
        Shared<RenderStats>().triangles += mesh.vertexCount / 3;
        glEnable(GL_CULL_FACE);
    }

    struct SeaMesh {
        GlBuffer corners;
        GlVertexArray array;
        Vec2 size{0};
        float cellSize = 0;
        int vertexCount = 0;
    };

    SeaMesh& MeshOf(const Sea& sea, float cellScale) {
        SeaMesh& mesh = _seaMeshes[sea.objectId().slot];
        const float cellSize = std::max(sea.cellSize() * cellScale, 0.1f);
        if (mesh.size == sea.size() && mesh.cellSize == cellSize && mesh.vertexCount > 0)
            return mesh;
        mesh.size = sea.size();
        mesh.cellSize = cellSize;
        const Vec2i cells = glm::clamp(Vec2i(glm::ceil(sea.size() / cellSize)), Vec2i(1), Vec2i(400));
        std::vector<Vec2> corners;
        const Vec2 step = sea.size() / Vec2(cells), start = -sea.size() / 2.f;
        for (int z = 0; z < cells.y; ++z)
            for (int x = 0; x < cells.x; ++x) {
                const Vec2 a = start + step * Vec2(x, z), b = a + Vec2(step.x, 0), c = a + step,
                           d = a + Vec2(0, step.y);
                // The diagonals alternate, so the facets do not line up into stripes.
                if ((x + z) % 2 == 0)
                    corners.insert(corners.end(), {a, d, c, a, c, b});
                else
                    corners.insert(corners.end(), {a, d, b, b, d, c});
            }
        mesh.corners.Upload(corners);
        mesh.array.Attach(mesh.corners, {0, 2, sizeof(Vec2), 0});
        mesh.vertexCount = static_cast<int>(corners.size());
        return mesh;
    }

    // How many metres one pixel of the camera's target spans at `at`, across the view.
    static float MetresPerPixel(const Camera& camera, Vec3 at) {
        const float height = std::max(camera.pixelRect().w, 1.f);
        const float distance = std::max(glm::dot(at - camera.node().position(), camera.node().forward()), 0.1f);
        return camera.orthographic() ? 2 * camera.orthographicSize() / height
                                     : 2 * distance * std::tan(glm::radians(camera.fieldOfView()) / 2) / height;
    }

    // Roughly how tall a model stands on the target, in pixels.
    static float PixelsTall(const Camera& camera, const Bounds& bounds) {
        return bounds.size().y / MetresPerPixel(camera, bounds.center);
    }

    // Canvas pixels of a sprite for each of its units, so that it is rasterised about as finely as it shows.
    static float PixelsPerUnit(const Camera& camera, const Node& node) {
        const float scale = std::max(node.worldScale().x, node.worldScale().y);
        return std::clamp(scale / SpriteRenderer::UnitsPerMetre / MetresPerPixel(camera, node.position()), 0.05f, 4.f);
    }

    // `drawn` is the scissor that the camera draws within.
    void DrawSprites(const Camera& camera, const GlFramebuffer& target, const Mat4& viewProjection,
                     const ScissorBox& drawn) {
        std::vector<std::pair<std::pair<int, float>, SpriteRenderer*>> sprites;
        const Vec3 eye = camera.node().position(), forward = camera.node().forward();
        bool isMasked = false;
        for (SpriteRenderer* sprite : SpriteRenderer::all())
            if (camera.Sees(sprite->node().layer()) && sprite->color().a > 0 &&
                camera.Sees(QuadBounds(sprite->node().worldMatrix(), sprite->size()))) {
                sprites.push_back({{sprite->order(), -glm::dot(sprite->node().position() - eye, forward)}, sprite});
                isMasked = isMasked || sprite->masking() != SpriteRenderer::Masking::None;
            }
        if (sprites.empty())
            return;
        std::sort(sprites.begin(), sprites.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        if (isMasked)
            DrawMasks(camera, target, viewProjection);
        // A sprite shown only inside the masks draws nothing outside the pixels that they may light.
        ScissorBox insideMasks = drawn;
        if (isMasked) {
            TouchedPixels masked(viewProjection, camera.pixelRect());
            for (const SpriteMask* mask : SpriteMask::all())
                if (camera.Sees(mask->node().layer()))
                    masked.Add(QuadBounds(mask->node().worldMatrix(), mask->size()));
            insideMasks = masked.Within(drawn);
        }

        glDisable(GL_CULL_FACE);
        _sprites.Use();
        _sprites.Set("viewProjection", viewProjection);
        _sprites.Set("picture", 0);
        _sprites.Set("mask", 3);
        if (_mask)
            _sprites.Set("maskSize", Vec2(_mask->width(), _mask->height()));
        _emptyArray.Bind();
        for (const auto& [key, sprite] : sprites) {
            const TextureRegion region = _rasters.Get(sprite->sprite(), PixelsPerUnit(camera, sprite->node()));
            if (region.texture == 0)
                continue;
            const Material& material = sprite->material();
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, region.texture);
            _sprites.Set("model", sprite->node().worldMatrix());
            _sprites.Set("halfSize", sprite->size() / 2.f);
            _sprites.Set("uvRect", Vec4(region.uv.x, region.uv.y, region.uv.width, region.uv.height));
            _sprites.Set("masking", EnumIndex(sprite->masking()));
            _sprites.Set("tint", ToVec4(material.color));
            _sprites.Set("overlay", Vec4(ToVec3(material.overlay), material.overlayFade * material.overlay.a));
            _sprites.Set("grey", material.grey ? 1.f : 0.f);
            _sprites.Set("ripple", material.ripple);
            _sprites.Set("offset", material.offset);
            _sprites.Set("arc", material.arc);
            if (material.additive)
                glBlendFunc(GL_ONE, GL_ONE);
            const bool isInside = sprite->masking() == SpriteRenderer::Masking::InsideMask;
            if (isInside)
                insideMasks.Apply();
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            if (isInside)
                drawn.Apply();
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            ++Shared<RenderStats>().drawCalls;
            Shared<RenderStats>().triangles += 2;
        }
        glBindVertexArray(0);
        glEnable(GL_CULL_FACE);
    }

    // The shapes of the masks that the camera sees, white on black, in a picture the size of the target.
    void DrawMasks(const Camera& camera, const GlFramebuffer& target, const Mat4& viewProjection) {
        if (!_mask || _mask->width() != target.width() || _mask->height() != target.height())
            _mask = std::make_unique<GlFramebuffer>(target.width(), target.height());
        _mask->Bind();
        const Vec4 pixels = camera.pixelRect();
        const auto round = [](float value) { return static_cast<GLint>(std::lround(value)); };
        glViewport(round(pixels.x), round(pixels.y), round(pixels.z), round(pixels.w));
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        _sprites.Use();
        _sprites.Set("viewProjection", viewProjection);
        _sprites.Set("picture", 0);
        _sprites.Set("masking", 3);
        _sprites.Set("arc", 360.f);
        _emptyArray.Bind();
        for (SpriteMask* mask : SpriteMask::all()) {
            if (!camera.Sees(mask->node().layer()))
                continue;
            const TextureRegion region = _rasters.Get(mask->sprite(), PixelsPerUnit(camera, mask->node()));
            if (region.texture == 0)
                continue;
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, region.texture);
            _sprites.Set("model", mask->node().worldMatrix());
            _sprites.Set("halfSize", mask->size() / 2.f);
            _sprites.Set("uvRect", Vec4(region.uv.x, region.uv.y, region.uv.width, region.uv.height));
            _sprites.Set("cutoff", mask->cutoff());
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            ++Shared<RenderStats>().drawCalls;
        }
        glBindVertexArray(0);
        _mask->texture().Bind(3);
        glActiveTexture(GL_TEXTURE0);
        target.Bind();
        glViewport(round(pixels.x), round(pixels.y), round(pixels.z), round(pixels.w));
        glEnable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
    }

    void DrawParticles(const Camera& camera, const Mat4& viewProjection, const Quality& quality) {
        std::vector<Spot> blended, added;
        for (ParticleSystem* system : ParticleSystem::all()) {
            const Node& node = system->node();
            if (!camera.Sees(node.layer()) || system->particles().empty())
                continue;
            const float share = system->isLarge() ? quality.particleShare : 1;
            const Mat4& matrix = node.worldMatrix();
            const float scale = system->worldSpace() ? 1 : node.worldScale().x;
            for (const ParticleSystem::Particle& particle : system->particles()) {
                if (particle.share >= share)
                    continue;
                const Vec3 at = system->worldSpace() ? particle.position : Vec3(matrix * Vec4(particle.position, 1));
                const Color color = system->ColorAt(particle);
                const Vec4 premultiplied(color.r * color.a, color.g * color.a, color.b * color.a,
                                         system->additive() ? 0 : color.a);
                Vec3 streak(0);
                if (system->stretch() > 0)
                    streak = (system->worldSpace() ? particle.velocity : Vec3(matrix * Vec4(particle.velocity, 0))) *
                             system->stretch();
                (system->additive() ? added : blended)
                    .push_back({Vec4(at, system->SizeAt(particle) * scale / 2), premultiplied, Vec4(streak, 0)});
            }
        }
        Shared<RenderStats>().particles += static_cast<int>(blended.size() + added.size());
        const Vec3 right = camera.node().right(), up = camera.node().up();
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        DrawSpots(blended, viewProjection, right, up, 0.25f);
        DrawSpots(added, viewProjection, right, up, 0.6f);
    }

    void DrawSpots(const std::vector<Spot>& spots, const Mat4& viewProjection, Vec3 right, Vec3 up, float softness) {
        if (spots.empty())
            return;
        glDisable(GL_CULL_FACE);
        _spots.Use();
        _spots.Set("viewProjection", viewProjection);
        _spots.Set("right", right);
        _spots.Set("up", up);
        _spots.Set("softness", softness);
        _spotBuffer.Upload(spots);
        _spotArray.Bind();
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(spots.size()));
        glBindVertexArray(0);
        ++Shared<RenderStats>().drawCalls;
        Shared<RenderStats>().triangles += 2 * static_cast<int>(spots.size());
        glEnable(GL_CULL_FACE);
    }

    void SetWind(const GlShader& shader) {
        const Environment* environment = Environment::current();
        shader.Set("time", Time::unscaledTime());
        shader.Set("wind", environment ? environment->wind() : DefaultWind);
    }

    void UseLitShader(const GlShader& shader, const Environment& environment, const Camera& camera,
                      const Mat4& viewProjection, const Mat4& light, bool hasShadows, const Quality& quality) {
        shader.Use();
        shader.Set("viewProjection", viewProjection);
        shader.Set("lightMatrix", light);
        SetWind(shader);
        shader.Set("sunDirection", _sunDirection);
        shader.Set("sunColor", ToVec3(environment.sunColor()));
        shader.Set("skyColor", ToVec3(environment.skyColor()));
        shader.Set("groundColor", ToVec3(environment.groundColor()));
        shader.Set("shadowStrength", environment.shadowStrength());
        shader.Set("fogColor", ToVec3(environment.fogColor()));
        shader.Set("fogRange", Vec2(environment.fogStart(), environment.fogEnd()));
        shader.Set("cameraPosition", camera.node().position());
        const int taps = !hasShadows || !_shadowMap ? 0 : quality.softShadows ? 9 : 1;
        shader.Set("shadowTaps", taps);
        shader.Set("shadowMap", 0);
        shader.Set("bones", 2);
        if (_shadowMap) {
            _shadowMap->texture().Bind(0);
            shader.Set("shadowTexel", Vec2(1.f / static_cast<float>(_shadowMap->width())));
        }
    }

    void RestoreState() {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glFrontFace(GL_CCW);
        glActiveTexture(GL_TEXTURE0);
    }

    void Trim() {
        std::erase_if(_meshes, [&](const auto& entry) { return _frame - entry.second.lastFrame > FramesToKeepMeshes; });
        std::erase_if(_textures, [&](auto& entry) {
            if (_frame - entry.second.lastFrame <= FramesToKeepMeshes)
                return false;
            // A sprite of a camera that has not drawn for a while shows nothing rather than a texture that is gone.
            if (Camera* camera = entry.second.camera.get())
                camera->SetTexture(0);
            return true;
        });
    }

    GlShader _models;
    GlShader _depths;
    GlShader _sea;
    GlShader _spots;
    GlShader _sprites;
    GlVertexArray _emptyArray;
    RasterCache _rasters;
    std::unique_ptr<GlFramebuffer> _mask;
    GlBuffer _instances;
    GlBuffer _spotBuffer;
    GlVertexArray _spotArray;
    GlHandle _bones;
    std::unique_ptr<GlFramebuffer> _screen;
    int _screenSamples = 0;
    std::unique_ptr<GlFramebuffer> _shadowMap;
    float _shadowTexelWorld = 0;
    Vec3 _sunDirection{0, 1, 0};
    std::map<const ModelMesh*, MeshGpu> _meshes;
    std::map<uint32_t, TextureTarget> _textures;
    std::map<uint32_t, Floor> _seaFloors;
    std::map<uint32_t, SeaMesh> _seaMeshes;
    std::vector<uint32_t> _floors; // the seas whose floor this frame has drawn
    std::vector<ModelRenderer*> _renderers;
    std::set<std::string> _brokenModels;
    int _frame = 0;
};

WorldDrawing::WorldDrawing() {
    Shared<FrameComposer>().onDrawWorld.Add(this, &WorldDrawing::Draw);
}

WorldDrawing::~WorldDrawing() = default;

void WorldDrawing::Draw(const GlFramebuffer& frame) {
    if (!_painter)
        _painter = std::make_unique<Painter>();
    _painter->Draw(frame);
}

} // namespace ostrabay
