// Spans of shapes, and the blending of colours and text into the pixel buffer.
#include "platform/sdl/SpanRaster.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {
namespace {

// (a * b) / 255 rounded, for 0..255 operands.
inline int Mul255(int a, int b) {
    // Replaces the division by shifts: 128 * 128 gives t = 16512, then (16512 + 64) >> 8 = 64, as
    // 16384 / 255 = 64.25 rounds to 64. Multiplying by 255 gives the other operand back unchanged.
    const int t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Two channels per multiply: red and blue, then alpha and green. The source
// counts as opaque, so the destination's alpha moves towards 255 by `a`.
struct SpanColor {
    std::uint32_t rb;   // source red and blue times a (0..256)
    std::uint32_t ag;   // source alpha (255) and green times a
    std::uint32_t inv;  // 256 - a
};

// Widens a from 0..255 to 0..256 so that blending can divide by a shift of 8: 127 stays 127, 128
// becomes 129 and 255 becomes 256. A channel times 256 is at most 65280, which fits its 16-bit
// lane, so no channel carries into its neighbour.
inline SpanColor Prepare(Color c, int a) {
    const std::uint32_t a256 = static_cast<std::uint32_t>(a + (a >> 7));
    const std::uint32_t s = SpanRaster::Pack({c.r, c.g, c.b, 255});
    return {(s & 0x00FF00FFu) * a256, ((s >> 8) & 0x00FF00FFu) * a256, 256 - a256};
}

// The two weights add up to 256, so a lane's sum stays within 16 bits. Red 200 over 100 at a = 128
// is (200 * 129 + 100 * 127) >> 8 = 150. The alpha and green lanes were moved down by 8 before the
// multiply, so their results already sit in the right bytes and need only the mask.
inline std::uint32_t BlendPrepared(std::uint32_t d, const SpanColor& c) {
    const std::uint32_t rb = ((c.rb + (d & 0x00FF00FFu) * c.inv) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag = ((c.ag + ((d >> 8) & 0x00FF00FFu) * c.inv)) & 0xFF00FF00u;
    return rb | ag;
}

// The form for pictures, where alpha changes from pixel to pixel and preparing a colour would not
// pay. The two rounded products of a channel add up to at most a + (255 - a) = 255, so the packed
// bytes cannot overlap. An opaque destination stays opaque.
inline std::uint32_t Blend(std::uint32_t dst, int r, int g, int b, int a) {
    const int dr = static_cast<int>((dst >> 16) & 0xFF);
    const int dg = static_cast<int>((dst >> 8) & 0xFF);
    const int db = static_cast<int>(dst & 0xFF);
    const int da = static_cast<int>(dst >> 24);
    const int inv = 255 - a;
    const int orr = Mul255(r, a) + Mul255(dr, inv);
    const int og = Mul255(g, a) + Mul255(dg, inv);
    const int ob = Mul255(b, a) + Mul255(db, inv);
    const int oa = a + Mul255(da, inv);
    return (static_cast<std::uint32_t>(oa) << 24) | (static_cast<std::uint32_t>(orr) << 16) |
           (static_cast<std::uint32_t>(og) << 8) | static_cast<std::uint32_t>(ob);
}

}  // namespace

SpanRaster::SpanRaster(PixelBuffer target) : target_(target) {
    ClearClip();
}

// Keeps clip_ inside the buffer, which the drawing methods rely on as their bounds check. The far
// corner is clamped to no less than the near one, so a reversed or outside rect turns empty: with
// width 100, x from 120 to 80 becomes 100 to 100.
void SpanRaster::SetClip(PixelRect clip) {
    clip_.x0 = std::clamp(clip.x0, 0, target_.width);
    clip_.y0 = std::clamp(clip.y0, 0, target_.height);
    clip_.x1 = std::clamp(clip.x1, clip_.x0, target_.width);
    clip_.y1 = std::clamp(clip.y1, clip_.y0, target_.height);
}

void SpanRaster::ClearClip() {
    clip_ = {0, 0, target_.width, target_.height};
}

// Overwrites without blending, the colour's alpha included, and only inside the current clip.
void SpanRaster::Clear(Color color) {
    const std::uint32_t p = Pack(color);
    for (int y = clip_.y0; y < clip_.y1; ++y) {
        std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.stride;
        std::fill(row + clip_.x0, row + clip_.x1, p);
    }
}

// Does no clipping: callers pass a range that already lies within the row. Coverage scales the
// colour's alpha, so alpha 128 at coverage 128 blends with 64. The result is 255 only when both
// are 255, and then a plain fill gives the same pixels without reading them.
void SpanRaster::BlendRun(std::uint32_t* row, int from, int to, Color color, int coverage) {
    const int a = Mul255(color.a, coverage);
    if (a <= 0 || from >= to) {
        return;
    }
    if (a == 255) {
        std::fill(row + from, row + to, Pack(color));
        return;
    }
    const SpanColor prepared = Prepare(color, a);
    for (int x = from; x < to; ++x) {
        row[x] = BlendPrepared(row[x], prepared);
    }
}

void SpanRaster::Span(int y, float x0, float x1, Color color) {
    // Written as a negated comparison so that a NaN edge is dropped too.
    if (y < clip_.y0 || y >= clip_.y1 || !(x1 > x0)) {
        return;
    }
    x0 = std::max(x0, static_cast<float>(clip_.x0));
    x1 = std::min(x1, static_cast<float>(clip_.x1));
    if (!(x1 > x0)) {
        return;
    }
    std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.stride;
    // From 2.25 to 5.5, first is 2 and last is 5: pixel 2 gets 0.75 (191), pixels 3 and 4 are
    // full, and pixel 5 gets 0.5 (128). An end at exactly 5 makes last 4 with cover 1, so no pixel
    // past the end is touched.
    const int first = static_cast<int>(std::floor(x0));
    const int last = static_cast<int>(std::ceil(x1)) - 1;  // the pixel holding x1
    // Both ends fall in one pixel, so its cover is the span's width; the two-edge path below would
    // blend it twice.
    if (first == last) {
        BlendRun(row, first, first + 1, color, static_cast<int>((x1 - x0) * 255 + 0.5f));
        return;
    }
    const float leftCover = static_cast<float>(first + 1) - x0;
    const float rightCover = x1 - static_cast<float>(last);
    BlendRun(row, first, first + 1, color, static_cast<int>(leftCover * 255 + 0.5f));
    BlendRun(row, first + 1, last, color, 255);
    BlendRun(row, last, last + 1, color, static_cast<int>(rightCover * 255 + 0.5f));
}

// Draws one pixel row from the left and right ends of its sub-rows. Pixels that lie within all the
// sub-rows are filled in one run; the ones between the outermost and innermost ends get an average
// of their cover.
void SpanRaster::CoverageRow(int y, const float* x0, const float* x1, Color color) {
    if (y < clip_.y0 || y >= clip_.y1) {
        return;
    }
    float lo = x0[0], innerLeft = x0[0], innerRight = x1[0], hi = x1[0];
    for (int i = 1; i < kSubRows; ++i) {
        lo = std::min(lo, x0[i]);
        innerLeft = std::max(innerLeft, x0[i]);
        innerRight = std::min(innerRight, x1[i]);
        hi = std::max(hi, x1[i]);
    }
    if (!(hi > lo)) {
        return;
    }
    std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.stride;
    // Adds up how much of the pixel each sub-row covers. With four sub-rows, two covering it whole
    // and two missing it make 2 * 63.75 + 0.5, so 128.
    const auto edge = [&](int from, int to) {
        from = std::max(from, clip_.x0);
        to = std::min(to, clip_.x1);
        for (int px = from; px < to; ++px) {
            float cover = 0;
            for (int i = 0; i < kSubRows; ++i) {
                cover += std::max(0.0f, std::min(static_cast<float>(px + 1), x1[i]) -
                                            std::max(static_cast<float>(px), x0[i]));
            }
            BlendRun(row, px, px + 1, color, static_cast<int>(cover * (255.0f / kSubRows) + 0.5f));
        }
    };
    const int fullFrom = static_cast<int>(std::ceil(innerLeft));
    const int fullTo = static_cast<int>(std::floor(innerRight));
    // No pixel is full in all sub-rows, as on a narrow tip. One pass takes the whole width,
    // because two edge passes could overlap here and blend a pixel twice.
    if (fullFrom >= fullTo) {
        edge(static_cast<int>(std::floor(lo)), static_cast<int>(std::ceil(hi)));
        return;
    }
    edge(static_cast<int>(std::floor(lo)), fullFrom);
    BlendRun(row, std::max(fullFrom, clip_.x0), std::min(fullTo, clip_.x1), color, 255);
    edge(fullTo, static_cast<int>(std::ceil(hi)));
}

void SpanRaster::FillShape(const ShapeCommand& s, const Rect& r, float radius) {
    // Also keeps the divisions by height and by the radii further down away from zero.
    if (!(r.width > 0) || !(r.height > 0)) {
        return;
    }
    const float fill = std::clamp(s.fillAmount, 0.0f, 1.0f);
    float left = r.x;
    float right = r.x + r.width;
    float top = r.y;
    float bottom = r.y + r.height;
    // The kept part of a linear fill; the shape's outline stays the whole rect's.
    float keepLeft = left, keepRight = right, keepTop = top, keepBottom = bottom;
    // A vertical fill rises from the bottom unless it is taken from the end: for y from 100 to 300
    // at 0.25 it keeps 250 to 300, or 100 to 150 from the end. A horizontal one starts at the left
    // in the same way.
    if (fill < 1 && s.fillMethod == FillMethod::Horizontal) {
        (s.fillFromEnd ? keepLeft : keepRight) =
            s.fillFromEnd ? right - r.width * fill : left + r.width * fill;
    } else if (fill < 1 && s.fillMethod == FillMethod::Vertical) {
        (s.fillFromEnd ? keepBottom : keepTop) =
            s.fillFromEnd ? top + r.height * fill : bottom - r.height * fill;
    }
    const bool radial = fill < 1 && s.fillMethod == FillMethod::Radial;
    const bool gradient = !(s.top == s.bottom);
    // Capped at half the shorter side so that opposite corners do not cross. For the other shapes
    // it is 0, which switches off the corner code below.
    radius = s.shape == ImageShape::RoundedRect ? std::min({radius, r.width / 2, r.height / 2}) : 0;
    const float cx = (left + right) / 2;
    const float cy = (top + bottom) / 2;
    const float rx = r.width / 2;
    const float ry = r.height / 2;

    const int yStart = std::max(clip_.y0, static_cast<int>(std::floor(keepTop)));
    const int yEnd = std::min(clip_.y1, static_cast<int>(std::ceil(keepBottom)));
    // The shape's extent along the row at height yc; false when it misses it.
    const auto extent = [&](float yc, float& x0, float& x1) {
        x0 = left;
        x1 = right;
        if (s.shape == ImageShape::Ellipse) {
            // The row's height as a fraction of the vertical radius: at t = 0.6 the half width is
            // 0.8 of rx.
            const float t = (yc - cy) / ry;
            if (t <= -1 || t >= 1) {
                return false;
            }
            const float half = rx * std::sqrt(1 - t * t);
            x0 = cx - half;
            x1 = cx + half;
        } else if (radius > 0) {
            // Distance into a corner band; it stays 0 on the straight middle rows. With radius 10
            // and dy 6, the circle reaches 8 across, so each side moves in by 2.
            float dy = 0;
            if (yc < top + radius) {
                dy = top + radius - yc;
            } else if (yc > bottom - radius) {
                dy = yc - (bottom - radius);
            }
            if (dy > 0) {
                const float inset = radius - std::sqrt(std::max(0.0f, radius * radius - dy * dy));
                x0 += inset;
                x1 -= inset;
            }
        }
        // The fill cuts after the outline is found, so a half-filled round shape ends in a
        // straight edge and keeps its curve.
        x0 = std::max(x0, keepLeft);
        x1 = std::min(x1, keepRight);
        return x1 > x0;
    };
    const bool curved = s.shape == ImageShape::Ellipse || radius > 0;
    for (int y = yStart; y < yEnd; ++y) {
        // Sample the row at its centre, or inside the shape on a cut row.
        const float yc = std::clamp(static_cast<float>(y) + 0.5f, keepTop, keepBottom);
        // The gradient runs over the whole rect, not the kept part, so a partial fill shows its
        // own stretch of the colours.
        Color c = gradient ? Color::Lerp(s.top, s.bottom, (yc - top) / r.height) : s.top;
        // Rows clear of the corners have straight sides and take the cheaper single span.
        const bool inCurve =
            curved && (s.shape == ImageShape::Ellipse || static_cast<float>(y) < top + radius ||
                       static_cast<float>(y + 1) > bottom - radius);
        if (inCurve && !radial) {
            // Curved edges: four sub-rows, so tops and bottoms of rounds are smooth too.
            float xs0[kSubRows];
            float xs1[kSubRows];
            for (int i = 0; i < kSubRows; ++i) {
                const float sy = static_cast<float>(y) + (static_cast<float>(i) + 0.5f) / kSubRows;
                if (sy < keepTop || sy > keepBottom || !extent(sy, xs0[i], xs1[i])) {
                    // A missed sub-row becomes an empty interval. It adds no cover, and it keeps
                    // the row from having a run that counts as full.
                    xs0[i] = xs1[i] = cx;
                }
            }
            CoverageRow(y, xs0, xs1, c);
            continue;
        }
        float x0 = 0;
        float x1 = 0;
        if (!extent(yc, x0, x1)) {
            continue;
        }
        // A row cut by a vertical fill or the rect's own edge is covered in part.
        const float rowCover = std::min(static_cast<float>(y + 1), keepBottom) -
                               std::max(static_cast<float>(y), keepTop);
        // Missing height is paid for in alpha: a top at 10.25 leaves row 10 with 0.75 cover.
        if (rowCover < 1) {
            c = c.WithAlphaScaled(std::max(0.0f, rowCover));
        }
        if (!radial) {
            Span(y, x0, x1, c);
            continue;
        }
        // Radial fill: the pixels whose angle from twelve o'clock, clockwise, is within the fill.
        constexpr float twoPi = 2 * std::numbers::pi_v<float>;
        const float limit = fill * twoPi;
        const int px0 = std::max(clip_.x0, static_cast<int>(std::floor(x0)));
        const int px1 = std::min(clip_.x1, static_cast<int>(std::ceil(x1)));
        for (int x = px0; x < px1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            // With y growing downwards, these arguments give 0 straight up and a quarter turn to
            // the right. A fill of 0.25 therefore keeps the upper right quarter.
            float angle = std::atan2(dx, -(yc - cy));
            // Mirrors the angle, so the fill runs anticlockwise from the same start.
            if (s.fillFromEnd) {
                angle = -angle;
            }
            // atan2 gives the left half as negative angles; a full turn is added so they follow
            // the right half.
            if (angle < 0) {
                angle += twoPi;
            }
            if (angle <= limit) {
                // Cutting the pixel to the row's extent keeps the soft left and right edges of the
                // outline.
                Span(y, std::max(x0, static_cast<float>(x)),
                     std::min(x1, static_cast<float>(x + 1)), c);
            }
        }
    }
}

// Scanline fill by nonzero winding. Each row is sampled once, at its centre, so partial cover
// comes from the left and right ends of its spans.
void SpanRaster::FillPath(const std::vector<std::vector<Vector2>>& contours, const ShapeCommand& s,
                          const Rect& r) {
    if (!(r.width > 0) || !(r.height > 0)) {
        return;
    }
    const float fill = std::clamp(s.fillAmount, 0.0f, 1.0f);
    float keepLeft = r.x, keepRight = r.x + r.width, keepTop = r.y, keepBottom = r.y + r.height;
    if (fill < 1 && s.fillMethod == FillMethod::Horizontal) {
        if (s.fillFromEnd) {
            keepLeft = keepRight - r.width * fill;
        } else {
            keepRight = keepLeft + r.width * fill;
        }
    } else if (fill < 1 && s.fillMethod == FillMethod::Vertical) {
        if (s.fillFromEnd) {
            keepBottom = keepTop + r.height * fill;
        } else {
            keepTop = keepBottom - r.height * fill;
        }
    }
    // Starts reversed so that the first point sets both ends. With no points the range stays
    // reversed and no row is drawn.
    float top = keepBottom;
    float bottom = keepTop;
    for (const auto& c : contours) {
        for (const Vector2& p : c) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
    top = std::max(top, keepTop);
    bottom = std::min(bottom, keepBottom);
    const bool gradient = !(s.top == s.bottom);
    const int yStart = std::max(clip_.y0, static_cast<int>(std::floor(top)));
    const int yEnd = std::min(clip_.y1, static_cast<int>(std::ceil(bottom)));
    for (int y = yStart; y < yEnd; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        // A member, cleared per row, so its storage is reused.
        crossings_.clear();
        for (const auto& c : contours) {
            for (std::size_t i = 0; i < c.size(); ++i) {
                const Vector2& a = c[i];
                const Vector2& b = c[(i + 1) % c.size()];
                // An end exactly on yc counts as above it, so a vertex shared by two edges going
                // the same way is counted once. Level edges are skipped, which also keeps the
                // division below from dividing by zero.
                if ((a.y <= yc) == (b.y <= yc)) {
                    continue;
                }
                // From (0, 0) to (10, 20), the row centre 5.5 is crossed at x = 2.75. The sign
                // records whether the edge goes down or up.
                const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                crossings_.emplace_back(x, b.y > a.y ? 1 : -1);
            }
        }
        std::sort(crossings_.begin(), crossings_.end());
        const Color c = gradient ? Color::Lerp(s.top, s.bottom, (yc - r.y) / r.height) : s.top;
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings_.size(); ++i) {
            winding += crossings_[i].second;
            // Inside while the sum is not zero. An outer contour with an inner one running the
            // other way gives 1, 0, 1, 0 along a row, which leaves the hole open; run the same
            // way, the inner one would be filled.
            if (winding != 0) {
                Span(y, std::max(crossings_[i].first, keepLeft),
                     std::min(crossings_[i + 1].first, keepRight), c);
            }
        }
    }
}

void SpanRaster::FillCircle(float cx, float cy, float radius, Color color) {
    // Equal top and bottom colours skip the gradient; the fill settings are left at ShapeCommand's
    // defaults.
    ShapeCommand dot;
    dot.shape = ImageShape::Ellipse;
    dot.top = dot.bottom = color;
    FillShape(dot, {cx - radius, cy - radius, 2 * radius, 2 * radius}, 0);
}

void SpanRaster::BlendImage(const std::uint32_t* pixels, int width, int height, int stride, int x,
                            int y, std::uint8_t alpha) {
    const int x0 = std::max(x, clip_.x0);
    const int y0 = std::max(y, clip_.y0);
    const int x1 = std::min(x + width, clip_.x1);
    const int y1 = std::min(y + height, clip_.y1);
    // Most of a label's picture is clear: those pixels cost a load and a test.
    const bool opaque = alpha == 255;  // Mul255(a, 255) is a
    for (int ty = y0; ty < y1; ++ty) {
        // Shifted back by x so that a target column indexes the picture directly: with x = 50,
        // column 53 reads picture column 3. Like the target's, the stride counts pixels, not
        // bytes.
        const std::uint32_t* src = pixels + static_cast<std::ptrdiff_t>(ty - y) * stride - x;
        std::uint32_t* row = target_.pixels + static_cast<std::ptrdiff_t>(ty) * target_.stride;
        for (int tx = x0; tx < x1; ++tx) {
            const std::uint32_t p = src[tx];
            // Below this value the top byte, alpha, is 0.
            if (p < 0x01000000u) {
                continue;
            }
            const int a =
                opaque ? static_cast<int>(p >> 24) : Mul255(static_cast<int>(p >> 24), alpha);
            // A faint pixel can round away once faded: alpha 1 at 100 gives 0.
            if (a == 0) {
                continue;
            }
            row[tx] = a == 255
                          ? (p | 0xFF000000u)
                          : Blend(row[tx], static_cast<int>((p >> 16) & 0xFF),
                                  static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF), a);
        }
    }
}

}  // namespace Platform
