/*
 * Shades all kinds of quad with one program, so that a mixed list needs no change of state. The
 * vertex shader hands the corners' values on, and the fragment shader turns them into a texel or a
 * coverage, tints it with the premultiplied colour and blanks what lies outside the clip
 * rectangle. Coverage is half at a shape's edge and reaches 0 or 1 half a pixel to either side.
 * QuadPass sets the uniforms by name and the attributes by location, so both have to change
 * together.
 */
#pragma once

#include <string_view>

namespace brindle {

// The clip rectangle is compared before the transform, in the units of the positions, so it works
// for quads in the world too. `wayToClip` holds the distances to its four sides: with sides at 4
// and 30, x = 10 gives 6 and 20, while x = 2 gives -2, and one negative value is enough to blank
// the fragment.
inline constexpr std::string_view kQuadVertexShader = R"(
uniform mat4 transform;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec3 cornerDetail;
layout(location = 3) in vec4 clip;
layout(location = 4) in vec4 cornerColor;
layout(location = 5) in vec4 cornerStyle;
out vec2 uv;
out vec3 detail;
out vec4 wayToClip;
out vec4 color;
out vec4 style;

void main() {
    uv = cornerUv;
    detail = cornerDetail;
    wayToClip = vec4(position.xy - clip.xy, clip.zw - position.xy);
    color = cornerColor;
    style = cornerStyle;
    gl_Position = transform * vec4(position, 1.0);
}
)";

/// `style` is a vertex's kind, isPicture, isGrey and isAdditive. Slopes are taken before any branch, where
/// they are defined; each kind then samples only its own texture.
inline constexpr std::string_view kQuadFragmentShader = R"(
uniform sampler2D atlas;
uniform sampler2D glyphs;
uniform sampler2D picture;
uniform float glyphTexels;
uniform float glyphRange;
in vec2 uv;
in vec3 detail;
in vec4 wayToClip;
in vec4 color;
in vec4 style;
out vec4 result;

const int kGlyph = 1;
const int kRing = 2;
const int kCutout = 3;
const float kTurn = 6.2831853;
const float kEdge = 128.0 / 255.0;
// Takes mipmaps for a somewhat smaller step, which keeps icons crisp.
const float kSharpening = 0.7;

float Coverage(float depthInside, float pixel) {
    return clamp(depthInside / max(pixel, 1e-6) + 0.5, 0.0, 1.0);
}

float RingCoverage(float pixel) {
    float turned = fract(atan(detail.x, detail.y) / kTurn);
    return Coverage((detail.z - turned) * kTurn * length(detail.xy), pixel);
}

float CutoutCoverage(float pixel) {
    vec2 beyond = abs(uv) - detail.xy + detail.z;
    return Coverage(length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - detail.z, pixel);
}

void main() {
    vec2 uvAcross = dFdx(uv);
    vec2 uvUp = dFdy(uv);
    float ringPixel = length(dFdx(detail.xy));
    float uvPixel = (length(uvAcross) + length(uvUp)) / 2.0;
    int kind = int(style.x + 0.5);

    vec4 texel;
    if (kind == kGlyph) {
        float depthInside = (textureLod(glyphs, uv, 0.0).r - kEdge) * glyphRange + detail.x;
        float pixel = uvPixel * glyphTexels;
        // A pixel wider than what is left of the field would show the glyph's whole quad.
        texel = vec4(Coverage(depthInside, min(pixel, glyphRange - 2.0 * detail.x)));
    } else if (kind == kCutout) {
        texel = vec4(CutoutCoverage(uvPixel));
    } else if (style.y > 0.5) {
        texel = textureGrad(picture, uv, uvAcross * kSharpening, uvUp * kSharpening);
    } else {
        texel = textureGrad(atlas, uv, uvAcross * kSharpening, uvUp * kSharpening);
    }
    if (kind == kRing) texel *= RingCoverage(ringPixel);

    result = texel * vec4(color.rgb * color.a, color.a);
    if (style.z > 0.5) result.rgb = dot(result.rgb, vec3(0.3, 0.55, 0.15)) * vec3(1.0, 0.99, 1.02);
    if (style.w > 0.5) result.a = 0.0;
    if (any(lessThan(wayToClip, vec4(0.0)))) result = vec4(0.0);
}
)";

}  // namespace brindle
