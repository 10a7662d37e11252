/*
 * Holds the GLSL sources that draw model shadows, outlines, lit surfaces and a vignette. The three
 * model vertex shaders call Fetch first, since Style and the code after it read the globals that
 * it fills. DATA_WIDTH, CLUSTER_VERTICES and OUTLINE_DIRECTIONS are used but not defined in these
 * strings, so whoever compiles them must supply them. A mirrored cluster is read from its last
 * corner to its first, which keeps its triangles facing outwards, and handedness turns its normals
 * to match. The three texels of a matrix are read side by side, so they must never wrap onto the
 * next row of the records texture.
 */
#pragma once

#include <string_view>

namespace brindle::shaders {

/// Opens each of the world's vertex shaders. They have no attributes: a vertex's number leads to its cluster
/// (see DrawList), and from there to its packed form (see MeshStore) and its matrix.
inline constexpr std::string_view kFetchVertex = R"(
uniform highp usampler2D vertices;
uniform highp usampler2D clusters;
uniform highp sampler2D records;
uniform int firstCluster;
uniform mat4 viewProjection;

uvec4 vertex;
int style;
mat3x4 rows;
vec3 local;
vec3 world;
float handedness;

ivec2 At(int index) { return ivec2(index % DATA_WIDTH, index / DATA_WIDTH); }
vec4 Style(int texel) { return texelFetch(records, At(style + texel), 0); }

void Fetch() {
    uvec2 cluster = texelFetch(clusters, At(firstCluster + gl_VertexID / CLUSTER_VERTICES), 0).xy;
    int corner = gl_VertexID % CLUSTER_VERTICES;
    bool isInsideOut = (cluster.y & 1u) != 0u;
    handedness = isInsideOut ? -1.0 : 1.0;
    if (isInsideOut) corner = CLUSTER_VERTICES - 1 - corner;
    vertex = texelFetch(vertices, At(int(cluster.x) * CLUSTER_VERTICES + corner), 0);
    style = int(cluster.y >> 1) * 3;
    ivec2 matrix = At(style + 3 + int(vertex.w >> 27) * 3);
    rows = mat3x4(texelFetch(records, matrix, 0), texelFetch(records, matrix + ivec2(1, 0), 0),
                  texelFetch(records, matrix + ivec2(2, 0), 0));
    local = vec3(ivec3(vertex.xyz) >> 8) / 4096.0;
    world = vec4(local, 1.0) * rows;
}
)";

// Writes the depths that the lit shader compares against, so viewProjection must hold here the
// same matrix that the lit shader gets as sunProjection; otherwise shadows would fall in the wrong
// places. The position gets no offset in this shader: it is the lit one that moves its lookup
// point 2.2 shadow texels along the normal, so that a sunlit face does not shade itself.
inline constexpr std::string_view kShadowVertex = R"(
void main() {
    Fetch();
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// Empty because depth is written without the shader's help, and a shadow map needs no colour.
inline constexpr std::string_view kShadowFragment = "void main() {}";

/// An outline is the model's silhouette, drawn once for each of several directions and shifted that way.
inline constexpr std::string_view kOutlineVertex = R"(
uniform vec2 pixelSize;
uniform vec3 forward;
out mediump vec3 color;

void main() {
    Fetch();
    vec4 outline = Style(2);
    float angle = float(gl_InstanceID) * 6.2831853 / float(OUTLINE_DIRECTIONS);
    color = outline.rgb;
    gl_Position = viewProjection * vec4(world, 1.0);
    gl_Position.xy += vec2(cos(angle), sin(angle)) * outline.w * pixelSize * gl_Position.w;
    // Nearer than the model, or the ground would hide the line at its feet.
    vec4 nearer = viewProjection * vec4(world - forward * 0.25, 1.0);
    gl_Position.z = nearer.z / nearer.w * gl_Position.w;
}
)";

// Every shifted copy of a model writes the same opaque colour, so the copies may overlap in any
// order without showing seams.
inline constexpr std::string_view kOutlineFragment = R"(
in mediump vec3 color;
out mediump vec4 pixel;
void main() { pixel = vec4(color, 1.0); }
)";

/// Light is worked out on the colours as they are written, so that the palette is what the player sees.
inline constexpr std::string_view kLitVertex = R"(
uniform mat4 sunProjection;
uniform vec3 sunDirection;
uniform vec3 forward;
uniform vec3 sun;
uniform vec3 sky;
uniform float shadowTexel;
out mediump vec4 shaded;
out mediump vec3 sunlit;
out mediump vec3 emission;
out vec3 inShadowMap;
out vec4 pattern;
out mediump vec3 finishes;

const uint kGlow = 1u, kScroll = 2u, kMottled = 3u, kGlass = 4u;

void main() {
    Fetch();
    gl_Position = viewProjection * vec4(world, 1.0);

    vec3 own = vec3(vertex.xyz & 255u) - 127.0;
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 normal = normalize(own * mat3(cross(y, z), cross(z, x), cross(x, y))) * handedness;
    uint finish = vertex.w >> 24 & 7u;
    vec4 tint = Style(0);
    vec4 extra = Style(1);
    vec3 paint = vec3(uvec3(vertex.w, vertex.w >> 8, vertex.w >> 16) & 255u) / 255.0 * tint.rgb;

    // Shade is cool from above and warm from the ground, and deepens a colour rather than greying it.
    float sideways = 1.0 - abs(normal.y);
    float facing = max(-dot(normal, forward), 0.0);
    vec3 ambient = sky * (0.84 + 0.16 * normal.y) + sideways * (vec3(0.05, 0.04, 0.0) + 0.26 * facing * sun);
    float peak = max(max(paint.r, paint.g), max(paint.b, 0.001));
    vec3 shade = mix(paint, paint * paint / peak, 0.3) * ambient;

    float sunward = -dot(normal, sunDirection);
    float strength = max(sunward, 0.0) / -sunDirection.y;
    float glint = pow(max(dot(normal, normalize(-sunDirection - forward)), 0.0), 24.0) * min(sideways * 8.0, 1.0);
    vec3 bright = paint * sun + vec3(0.15, 0.12, 0.05) * (0.6 * glint + max(strength - 1.0, 0.0));
    sunlit = mix(shade, bright, min(pow(strength + 1e-5, 0.85), 1.0 + 0.3 * max(strength - 1.0, 0.0)));
    shaded = vec4(shade, tint.a * (finish == kGlass ? 0.5 : 1.0));
    if (finish == kGlow) shaded.rgb = sunlit = paint;
    emission = extra.rgb;

    inShadowMap = (sunProjection * vec4(world + normal * shadowTexel * 2.2, 1.0)).xyz * 0.5 + 0.5;
    pattern = vec4(world, (local.x + local.y + local.z) * 2.5 + extra.w);
    finishes = vec3(finish == kScroll, finish == kMottled, finish == kGlow ? 0.0 : sideways);
}
)";

// Sunlight takes four outer taps first and returns early if they agree, so only pixels near a
// shadow's edge pay for the other five. There the nine are summed and eased: a sum of 3 gives
// smoothstep(0, 9, 3), about 0.26. A point outside the map counts as sunlit. Tap names its mip
// level because derivatives are undefined after a return that only some pixels take. The result is
// multiplied by its alpha, glass included, so blending must not multiply by alpha again.
inline constexpr std::string_view kLitFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowBlur;
in mediump vec4 shaded;
in mediump vec3 sunlit;
in mediump vec3 emission;
in vec3 inShadowMap;
in vec4 pattern;
in mediump vec3 finishes;
out mediump vec4 pixel;

float Tap(float x, float y) { return textureLod(shadowMap, inShadowMap + vec3(vec2(x, y) * shadowBlur, 0.0), 0.0); }

float Sunlight() {
    if (any(greaterThan(abs(inShadowMap - 0.5), vec3(0.5)))) return 1.0;
    float rim = Tap(-1.3, -0.55) + Tap(0.55, -1.3) + Tap(1.3, 0.55) + Tap(-0.55, 1.3);
    if (rim == 0.0 || rim == 4.0) return rim / 4.0;
    rim += Tap(-0.4, -0.9) + Tap(0.9, -0.4) + Tap(0.4, 0.9) + Tap(-0.9, 0.4) + Tap(0.0, 0.0);
    return smoothstep(0.0, 9.0, rim);
}

float Mottle(vec2 point) {
    point += 0.9 * sin(point.yx * vec2(0.83, 1.07) + vec2(1.0, 2.0));
    return sin(point.x * 0.71 + point.y * 0.23) * sin(point.y * 0.59 - point.x * 0.31);
}

void main() {
    mediump vec3 color = mix(shaded.rgb, sunlit, Sunlight());
    // Walls darken where they meet the ground.
    color *= 1.0 - finishes.z * vec3(0.15, 0.17, 0.13) * (1.0 - smoothstep(0.0, 0.4, pattern.y));
    if (finishes.x > 0.5) color *= 0.72 + 0.28 * smoothstep(0.2, 0.3, abs(fract(pattern.w) - 0.5));
    if (finishes.y > 0.5) {
        float broad = Mottle(pattern.xz * 0.55);
        float spots = smoothstep(0.3, 0.38, Mottle(pattern.zx * 1.7) * 0.7 + broad * 0.5);
        color *= 1.0 + vec3(0.04, 0.03, 0.025) * broad + vec3(0.035, 0.03, 0.04) * (spots - 0.3);
    }
    pixel = vec4(min(color + emission, 1.0), 1.0) * shaded.a;
}
)";

/// One triangle that covers the screen.
inline constexpr std::string_view kVignetteVertex = R"(
out vec2 point;
void main() {
    point = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    gl_Position = vec4(point, 0.0, 1.0);
}
)";

// Strength grows with the distance from the centre, measured in clip space, so the clear area
// stretches with the screen's shape. Up to 0.55 nothing is drawn; the middle of an edge, at 1.0,
// gets about 0.54 of the colour's alpha, and a corner, at 1.41, all of it. The colour is already
// multiplied by alpha, as in the lit shader.
inline constexpr std::string_view kVignetteFragment = R"(
uniform vec4 color;
in vec2 point;
out mediump vec4 pixel;
void main() { pixel = vec4(color.rgb, 1.0) * color.a * smoothstep(0.55, 1.4, length(point)); }
)";

}  // namespace brindle::shaders
