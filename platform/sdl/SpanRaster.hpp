// Our own rasteriser for the scene's shapes: each shape becomes horizontal
// spans (with coverage at their ends, so edges are smooth), written straight
// into a 32-bit ARGB pixel buffer. SDL's software renderer blends several
// times slower; this keeps a full-size frame within a few milliseconds and
// makes the window and the offscreen PNGs the same pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/view/Color.hpp"
#include "platform/core/view/DrawList.hpp"

namespace Platform {

// Pixels 0xAARRGGBB, `stride` pixels from one row to the next.
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
};

class SpanRaster {
public:
    explicit SpanRaster(PixelBuffer target);

    // Drawing stays inside the clip (itself kept inside the buffer).
    void SetClip(PixelRect clip);
    void ClearClip();
    void Clear(Color color);

    // A shape whose rect is already in target pixels (radius too).
    void FillShape(const ShapeCommand& shape, const Rect& pixelRect, float pixelRadius);
    void FillCircle(float cx, float cy, float radius, Color color);
    // Closed contours in target pixels, filled by the non-zero rule in the
    // shape's colours (its gradient and linear fill taken over `pixelRect`).
    void FillPath(const std::vector<std::vector<Vector2>>& contours, const ShapeCommand& shape,
                  const Rect& pixelRect);
    // Source pixels 0xAARRGGBB with straight alpha, e.g. rendered text; `alpha` multiplies.
    void BlendImage(const std::uint32_t* pixels, int width, int height, int stride, int x, int y,
                    std::uint8_t alpha);

    static std::uint32_t Pack(Color c) {
        return (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) |
               c.b;
    }
    static Color Unpack(std::uint32_t p) {
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
    }

private:
    static constexpr int kSubRows = 4;
    // One row from x0 to x1 (pixel coordinates, fractional ends covered in part).
    void Span(int y, float x0, float x1, Color color);
    // One row covered by kSubRows spans, each pixel as much as they cover it.
    void CoverageRow(int y, const float* x0, const float* x1, Color color);
    void BlendRun(std::uint32_t* row, int from, int to, Color color, int coverage);

    PixelBuffer target_;
    PixelRect clip_;
    std::vector<std::pair<float, int>> crossings_;  // reused by FillPath
};

}  // namespace Platform
