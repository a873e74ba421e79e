// The GLSL of the world's drawing, for WorldDrawing.cpp alone.
#pragma once

#include <string_view>

namespace ostrabay::WorldShaders {

// Light, shadow and fog, shared by everything that is lit.
inline constexpr std::string_view Lighting = R"(
uniform vec3 sunDirection; // towards the sun
uniform vec3 sunColor;
uniform vec3 skyColor;
uniform vec3 groundColor;
uniform float shadowStrength;
uniform highp sampler2DShadow shadowMap;
uniform int shadowTaps; // 0 for none, 1, or 9 for soft edges
uniform vec2 shadowTexel;
uniform vec3 fogColor;
uniform vec2 fogRange;
uniform vec3 cameraPosition;

float SunShare(vec4 lightClip) {
    if (shadowTaps == 0)
        return 1.0;
    vec3 at = lightClip.xyz / lightClip.w * 0.5 + 0.5;
    if (at.x <= 0.0 || at.x >= 1.0 || at.y <= 0.0 || at.y >= 1.0 || at.z >= 1.0)
        return 1.0;
    at.z -= 0.0015;
    if (shadowTaps == 1)
        return texture(shadowMap, at);
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            sum += texture(shadowMap, at + vec3(vec2(x, y) * shadowTexel * 1.25, 0.0));
    return sum / 9.0;
}

vec3 Lit(vec3 albedo, vec3 normal, vec4 lightClip) {
    float facing = max(dot(normal, sunDirection), 0.0);
    float sun = facing * mix(1.0, SunShare(lightClip), shadowStrength * 1.6);
    vec3 ambient = mix(groundColor, skyColor, normal.y * 0.5 + 0.5);
    return albedo * (ambient * 0.95 + sunColor * sun * 0.6);
}

vec3 Fogged(vec3 color, vec3 world) {
    if (fogRange.y <= fogRange.x)
        return color;
    float amount = smoothstep(fogRange.x, fogRange.y, distance(world, cameraPosition));
    return mix(color, fogColor, amount);
}
)";

// Where a piece of an instance is, from the texture of bone matrices.
inline constexpr std::string_view Bones = R"(
uniform highp sampler2D bones; // a row for each instance, four texels for each bone's matrix
mat4 BoneMatrix(int bone) {
    return mat4(texelFetch(bones, ivec2(bone * 4, gl_InstanceID), 0), texelFetch(bones, ivec2(bone * 4 + 1, gl_InstanceID), 0),
                texelFetch(bones, ivec2(bone * 4 + 2, gl_InstanceID), 0), texelFetch(bones, ivec2(bone * 4 + 3, gl_InstanceID), 0));
}
)";

// Needs BoneMatrix from Bones ahead of it in the source. The bone number travels as a float and is
// cut to an int. Sway is added after the bone matrix, so wind pushes along world x and z however
// the model is turned; the sine weights add to 1, so a wind of 0.2 with sway 0.5 moves a vertex
// 0.1 at most. DepthVertex repeats the same sum: change both together, or shadows part from their
// models. The shadow lookup starts normalOffset out along the normal, to keep a surface from
// shading itself.
inline constexpr std::string_view ModelVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 glowSwayAndBone;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 overlay;
layout(location = 10) in vec4 params; // glow, grey, phase
uniform mat4 viewProjection;
uniform mat4 lightMatrix;
uniform float time;
uniform vec2 wind;
uniform float normalOffset;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
out vec4 vLightClip;
out vec4 vOverlay;
out vec2 vGlowGrey;
void main() {
    mat4 model = BoneMatrix(int(glowSwayAndBone.z));
    vec4 world = model * vec4(position, 1.0);
    float phase = params.z + world.x * 0.31 + world.z * 0.23;
    world.xz += wind * glowSwayAndBone.y * (sin(time * 1.7 + phase) * 0.6 + sin(time * 2.9 + phase * 1.3) * 0.4);
    vNormal = normalize(mat3(model) * normal);
    vColor = color * tint;
    vWorld = world.xyz;
    vLightClip = lightMatrix * vec4(world.xyz + vNormal * normalOffset, 1.0);
    vOverlay = overlay;
    vGlowGrey = vec2(max(glowSwayAndBone.x, params.x), params.y);
    gl_Position = viewProjection * world;
})";

// Needs Lighting ahead of it. The normal is normalized again because interpolation shortens it.
// The order of the mixes matters: glow goes from lit to plain colour, so 1 ignores sun and shadow;
// the overlay then covers glow too, grey drains the overlay as well, and fog comes last so that
// distance still hides all of these. The result is premultiplied: 0.8 at alpha 0.5 leaves as 0.4,
// so blending must not multiply by alpha a second time.
inline constexpr std::string_view ModelFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
in vec4 vLightClip;
in vec4 vOverlay;
in vec2 vGlowGrey;
out vec4 result;
void main() {
    vec3 normal = normalize(vNormal);
    vec3 color = mix(Lit(vColor.rgb, normal, vLightClip), vColor.rgb, vGlowGrey.x);
    color = mix(color, vOverlay.rgb, vOverlay.a);
    color = mix(color, vec3(dot(color, vec3(0.3, 0.59, 0.11))), vGlowGrey.y);
    color = Fogged(color, vWorld);
    result = vec4(color * vColor.a, vColor.a);
})";

// Depth alone, for shadows; and height above the sea floor in colour, for the sea.
inline constexpr std::string_view DepthVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in vec3 glowSwayAndBone;
layout(location = 10) in vec4 params;
uniform mat4 viewProjection;
uniform float time;
uniform vec2 wind;
out float vHeight;
out float vSway;
void main() {
    vec4 world = BoneMatrix(int(glowSwayAndBone.z)) * vec4(position, 1.0);
    float phase = params.z + world.x * 0.31 + world.z * 0.23;
    world.xz += wind * glowSwayAndBone.y * (sin(time * 1.7 + phase) * 0.6 + sin(time * 2.9 + phase * 1.3) * 0.4);
    vHeight = world.y;
    vSway = glowSwayAndBone.y;
    gl_Position = viewProjection * world;
})";

// Splits the height over red and green, since one eight-bit channel would give the sea a stepped
// shore. With floorHeight -4 and heightRange 8, a height of -1 is a share of 0.375: red holds
// 95/255, green the remaining 0.625 of a step, and SeaFragment gets 0.375 back as red + green /
// 255. That sum is linear, so filtering between texels still gives a height between theirs.
// Heights outside the range are clamped to its ends, and heightRange must not be zero. Sway is
// interpolated, so one swaying vertex takes out nearly its whole triangle.
inline constexpr std::string_view DepthFragment = R"(
in float vHeight;
in float vSway;
uniform float floorHeight;
uniform float heightRange;
uniform float leavesOut; // 1 leaves out what sways in the wind: a palm's crown over the sea makes no shore
out vec4 result;
void main() {
    if (leavesOut > 0.5 && vSway > 0.0)
        discard;
    float share = clamp((vHeight - floorHeight) / heightRange, 0.0, 1.0);
    float coarse = floor(share * 255.0) / 255.0;
    result = vec4(coarse, (share - coarse) * 255.0, 0.0, 1.0);
})";

// The corner is added to seaCentre unscaled, so the mesh itself must span seaSize for
// SeaFragment's lookup and edge fade to fit. Waves are worked out from world x and z, so they stay
// in place when seaCentre moves. The weights add to 1.25: a waveHeight of 0.2 lifts or lowers the
// water by 0.25 at most. Only y changes, which leaves the floor lookup under each point as it was.
// No normal is passed on, because SeaFragment finds one for itself.
inline constexpr std::string_view SeaVertex = R"(
layout(location = 0) in vec2 corner;
uniform mat4 viewProjection;
uniform mat4 lightMatrix;
uniform vec3 seaCentre;
uniform float time;
uniform float waveHeight;
out vec3 vWorld;
out vec4 vLightClip;
void main() {
    vec3 world = seaCentre + vec3(corner.x, 0.0, corner.y);
    world.y += waveHeight * (sin(world.x * 0.37 + time * 1.1) * 0.6 + sin(world.z * 0.43 - time * 0.83) * 0.4 +
                             sin((world.x + world.z) * 0.9 + time * 1.9) * 0.25);
    vWorld = world;
    vLightClip = lightMatrix * vec4(world, 1.0);
    gl_Position = viewProjection * vec4(world, 1.0);
})";

// Needs Lighting, and the same floorHeight and heightRange that DepthFragment wrote with. Depth is
// measured from the still level seaCentre.y, so waves do not shift the shoreline. Screen
// derivatives of the position give each triangle one flat normal, turned upwards whatever its
// winding. With foamDepth 1, bands fade out by depth 1.6, while the edge line is full to 0.15 and
// gone at 0.3; ground more than 0.05 above the water gets no foam. shallowDepth, foamDepth and
// edgeFade must be above zero, as smoothstep needs rising edges. The edge fade follows the fog, so
// the rim matches the background exactly.
inline constexpr std::string_view SeaFragment = R"(
in vec3 vWorld;
in vec4 vLightClip;
uniform sampler2D floorHeights;
uniform vec3 seaCentre;
uniform vec2 seaSize;
uniform float floorHeight;
uniform float heightRange;
uniform vec3 deepColor;
uniform vec3 shallowColor;
uniform vec3 foamColor;
uniform float shallowDepth;
uniform float foamDepth;
uniform float time;
uniform vec3 beyond;     // what the camera shows past the sea's edge
uniform float edgeFade;  // metres over which the sea fades into it
out vec4 result;
void main() {
    vec2 at = (vWorld.xz - seaCentre.xz) / seaSize + 0.5;
    vec4 encoded = texture(floorHeights, at);
    float depth = seaCentre.y - (floorHeight + (encoded.r + encoded.g / 255.0) * heightRange);
    vec3 facet = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (facet.y < 0.0)
        facet = -facet;
    vec3 water = mix(shallowColor, deepColor, smoothstep(0.0, shallowDepth, depth));
    // Bands of foam run in towards the shore and break up as they come; a steady line marks the edge itself.
    float wobble = sin(vWorld.x * 1.3 + time * 0.7) * 0.5 + sin(vWorld.z * 1.7 - time * 0.9) * 0.5;
    float band = fract(depth / foamDepth * 0.9 + time * 0.35 + wobble * 0.18);
    float reach = 1.0 - smoothstep(0.0, foamDepth * 1.6, depth);
    float foam = smoothstep(0.62, 0.7, band) * (1.0 - smoothstep(0.85, 0.93, band)) * reach;
    foam = max(foam, 1.0 - smoothstep(foamDepth * 0.15, foamDepth * 0.3, depth));
    foam *= step(-0.05, depth);
    vec3 color = Lit(water, facet, vLightClip) * 1.12;
    float glint = pow(max(dot(reflect(-sunDirection, facet), normalize(cameraPosition - vWorld)), 0.0), 40.0);
    color += sunColor * glint * 0.25;
    color = mix(color, foamColor, foam * 0.92);
    // A tall screen sees past the square's far and near edges: there the water fades into the camera's background.
    vec2 toEdge = seaSize * 0.5 - abs(vWorld.xz - seaCentre.xz);
    float fade = 1.0 - smoothstep(0.0, edgeFade, min(toEdge.x, toEdge.y));
    result = vec4(mix(Fogged(color, vWorld), beyond, fade), 1.0);
})";

// Round particles and soft ovals, as quads that face the camera or lie on the ground.
inline constexpr std::string_view SpotVertex = R"(
layout(location = 0) in vec4 centreAndSize;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 stretch;
uniform mat4 viewProjection;
uniform vec3 right;
uniform vec3 up;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec2 corner = vec2(gl_VertexID % 2 == 0 ? -1.0 : 1.0, gl_VertexID < 2 ? -1.0 : 1.0);
    vCorner = corner;
    vColor = color;
    vec3 across = right * centreAndSize.w;
    vec3 along = up * centreAndSize.w;
    // A stretched spot is drawn out along its motion as it shows on the screen, and keeps its width.
    vec3 facing = normalize(cross(right, up));
    vec3 motion = stretch.xyz - dot(stretch.xyz, facing) * facing;
    float reach = length(motion);
    if (reach > centreAndSize.w * 0.1) {
        vec3 direction = motion / reach;
        along = direction * (centreAndSize.w + reach * 0.5);
        across = normalize(cross(direction, facing)) * centreAndSize.w;
    }
    vec3 world = centreAndSize.xyz + across * corner.x + along * corner.y;
    gl_Position = viewProjection * vec4(world, 1.0);
})";

// The distance is taken in the quad's own corners, from -1 to 1, so a stretched quad shows an oval
// without further work here. With softness 0.4 the spot is full out to 0.6 of its radius, half at
// 0.8 and gone at 1. Softness must be above zero, or smoothstep has two equal edges and no defined
// result. The fade scales all four channels together, which suits a premultiplied colour. Neither
// light nor fog is applied.
inline constexpr std::string_view SpotFragment = R"(
in vec2 vCorner;
in vec4 vColor;
uniform float softness; // of the radius that fades out
out vec4 result;
void main() {
    float reach = length(vCorner);
    if (reach > 1.0)
        discard;
    result = vColor * (1.0 - smoothstep(1.0 - softness, 1.0, reach));
})";

// Sprites standing in the world, and the masks that cut them.
inline constexpr std::string_view SpriteVertex = R"(
uniform mat4 viewProjection;
uniform mat4 model;
uniform vec2 halfSize;
uniform vec4 uvRect; // x, y, width, height
out vec2 vUv;
out vec2 vCorner;
void main() {
    vec2 corner = vec2(gl_VertexID % 2 == 0 ? -1.0 : 1.0, gl_VertexID < 2 ? -1.0 : 1.0);
    vCorner = corner * 0.5 + 0.5;
    vUv = uvRect.xy + vCorner * uvRect.zw;
    gl_Position = viewProjection * model * vec4(corner * halfSize, 0.0, 1.0);
})";

// The arc and ripple use vCorner, not vUv, so they follow the quad whichever part of the picture
// uvRect picks. atan takes x first, which makes straight up 0 and right 90: an arc of 90 keeps the
// upper right quarter, and 0 keeps nothing. The arc comes before the mask branch, so it cuts masks
// as well. Overlay and grey need the plain colour, so 0.4 at alpha 0.5 is divided back to 0.8 and
// multiplied again after; the test on alpha avoids dividing by zero. The mask is read by screen
// pixel, so maskSize must match the target being drawn.
inline constexpr std::string_view SpriteFragment = R"(
in vec2 vUv;
in vec2 vCorner;
uniform sampler2D picture; // premultiplied
uniform sampler2D mask;
uniform vec2 maskSize;
uniform int masking; // 0 none, 1 inside, 2 outside; 3 draws the mask itself
uniform float cutoff;
uniform vec4 tint;
uniform vec4 overlay;
uniform float grey;
uniform float ripple;
uniform vec2 offset;
uniform float arc; // degrees shown, clockwise from straight up
out vec4 result;
const float Tau = 6.2831853;
void main() {
    if (arc < 360.0) {
        vec2 fromMiddle = vCorner - 0.5;
        // Clockwise from straight up, from 0 to 360.
        float angle = mod(degrees(atan(fromMiddle.x, fromMiddle.y)) + 360.0, 360.0);
        if (angle >= arc)
            discard;
    }
    vec4 color = texture(picture, vUv);
    if (masking == 3) {
        result = vec4(color.a > cutoff ? 1.0 : 0.0);
        return;
    }
    color *= vec4(tint.rgb * tint.a, tint.a);
    if (color.a > 0.0) {
        vec3 plain = color.rgb / color.a;
        plain = mix(plain, overlay.rgb, overlay.a);
        plain = mix(plain, vec3(dot(plain, vec3(0.3, 0.59, 0.11))), grey);
        color.rgb = plain * color.a;
    }
    if (ripple > 0.0) {
        // Repeats with every whole step of the offset, so a scrolled wake never jumps.
        vec2 at = vCorner + offset;
        float foam = 0.5 + 0.22 * (sin(Tau * (at.x * 3.0 + sin(Tau * at.y * 2.0) * 0.3)) +
                                   sin(Tau * (at.y * 4.0 + sin(Tau * at.x) * 0.4)));
        color *= smoothstep(ripple - 0.08, ripple + 0.08, foam);
    }
    if (masking != 0) {
        float inside = texture(mask, gl_FragCoord.xy / maskSize).r;
        color *= masking == 1 ? inside : 1.0 - inside;
    }
    result = color;
})";

} // namespace ostrabay::WorldShaders
