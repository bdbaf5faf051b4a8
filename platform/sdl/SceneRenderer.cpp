// Turning draw commands into pixels with SDL_Renderer: plain rects as rect
// fills, every other shape as triangles with per-vertex colours (gradients),
// clipped to the fill amount.
#include "platform/sdl/SceneRenderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Scene.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/sdl/TextCache.hpp"

namespace Platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr SDL_Color kLetterbox{16, 16, 20, 255};

SDL_Color ToSdl(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// The outline of a convex shape, clockwise, in target pixels.
void Outline(const ShapeCommand& s, const SDL_FRect& r, float radius,
             std::vector<SDL_FPoint>& out) {
    out.clear();
    if (s.shape == ImageShape::Ellipse) {
        const int segments = std::clamp(static_cast<int>((r.w + r.h) / 6), 12, 96);
        for (int i = 0; i < segments; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
            out.push_back(
                {r.x + r.w / 2 + std::cos(a) * r.w / 2, r.y + r.h / 2 + std::sin(a) * r.h / 2});
        }
        return;
    }
    radius = std::min({radius, r.w / 2, r.h / 2});
    if (s.shape != ImageShape::RoundedRect || radius < 0.5f) {
        out = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        return;
    }
    const int perCorner = std::clamp(static_cast<int>(radius / 3), 3, 16);
    const SDL_FPoint centres[4] = {{r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + radius}};
    for (int c = 0; c < 4; ++c) {
        const float start = -kPi / 2 + static_cast<float>(c) * kPi / 2;
        for (int i = 0; i <= perCorner; ++i) {
            const float a =
                start + (kPi / 2) * static_cast<float>(i) / static_cast<float>(perCorner);
            out.push_back(
                {centres[c].x + std::cos(a) * radius, centres[c].y + std::sin(a) * radius});
        }
    }
}

// Keeps the part of a convex polygon on one side of an axis-aligned line.
void ClipPolygon(std::vector<SDL_FPoint>& poly, bool vertical, float limit, bool keepBelow,
                 std::vector<SDL_FPoint>& scratch) {
    scratch.clear();
    const auto coord = [vertical](const SDL_FPoint& p) { return vertical ? p.y : p.x; };
    const auto inside = [&](const SDL_FPoint& p) {
        return keepBelow ? coord(p) <= limit : coord(p) >= limit;
    };
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const SDL_FPoint& a = poly[i];
        const SDL_FPoint& b = poly[(i + 1) % poly.size()];
        const bool ia = inside(a);
        const bool ib = inside(b);
        if (ia) {
            scratch.push_back(a);
        }
        if (ia != ib) {
            const float t = (limit - coord(a)) / (coord(b) - coord(a));
            scratch.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    poly.swap(scratch);
}

// Where a ray from the centre at angle `a` (0 at twelve o'clock, clockwise) leaves the shape.
SDL_FPoint Edge(const ShapeCommand& s, const SDL_FRect& r, float a) {
    const float dx = std::sin(a);
    const float dy = -std::cos(a);
    const float hx = r.w / 2;
    const float hy = r.h / 2;
    float t;
    if (s.shape == ImageShape::Ellipse) {
        t = 1 / std::sqrt((dx * dx) / (hx * hx) + (dy * dy) / (hy * hy));
    } else {
        const float tx = std::abs(dx) > 1e-6f ? hx / std::abs(dx) : 1e9f;
        const float ty = std::abs(dy) > 1e-6f ? hy / std::abs(dy) : 1e9f;
        t = std::min(tx, ty);
    }
    return {r.x + hx + dx * t, r.y + hy + dy * t};
}

}  // namespace

float Viewport::Scale() const {
    return width / kCanvasWidth;
}

Vector2 Viewport::ToCanvas(Vector2 p) const {
    const float s = Scale();
    return s > 0 ? Vector2{(p.x - x) / s, (p.y - y) / s} : Vector2{};
}

Viewport LetterboxViewport(int targetWidth, int targetHeight) {
    const float w = static_cast<float>(std::max(targetWidth, 1));
    const float h = static_cast<float>(std::max(targetHeight, 1));
    const float scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
    const float vw = kCanvasWidth * scale;
    const float vh = kCanvasHeight * scale;
    return {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string fontFolder)
    : renderer_(renderer), text_(std::make_unique<TextCache>(renderer, std::move(fontFolder))) {}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::HasFonts() const {
    return text_->HasFonts();
}

std::size_t SceneRenderer::CachedTextCount() const {
    return text_->Size();
}

void SceneRenderer::Render(const Scene& scene, const Viewport& viewport) {
    BuildDrawList(scene, commands_);
    Render(commands_, viewport);
}

void SceneRenderer::Render(const std::vector<DrawCommand>& commands, const Viewport& viewport) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    clips_.clear();
    const Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    clips_.push_back(canvas);
    SetClip(&clips_.back(), viewport);
    for (const DrawCommand& c : commands) {
        switch (c.kind) {
            case DrawCommand::Kind::Shape:
                DrawShape(c.shape, viewport);
                break;
            case DrawCommand::Kind::Text:
                DrawText(c.text, viewport);
                break;
            case DrawCommand::Kind::Dot:
                DrawDot(c.dot, viewport);
                break;
            case DrawCommand::Kind::PushClip:
                clips_.push_back(c.clip);
                SetClip(&clips_.back(), viewport);
                break;
            case DrawCommand::Kind::PopClip:
                if (clips_.size() > 1) {
                    clips_.pop_back();
                }
                SetClip(&clips_.back(), viewport);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_->EndFrame();
}

void SceneRenderer::SetClip(const Rect* clip, const Viewport& v) {
    const float s = v.Scale();
    const int x0 = static_cast<int>(std::floor(v.x + clip->x * s));
    const int y0 = static_cast<int>(std::floor(v.y + clip->y * s));
    const int x1 = static_cast<int>(std::ceil(v.x + (clip->x + clip->width) * s));
    const int y1 = static_cast<int>(std::ceil(v.y + (clip->y + clip->height) * s));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SceneRenderer::DrawShape(const ShapeCommand& s, const Viewport& v) {
    const float scale = v.Scale();
    const SDL_FRect r{v.x + s.rect.x * scale, v.y + s.rect.y * scale, s.rect.width * scale,
                      s.rect.height * scale};
    const float fill = std::clamp(s.fillAmount, 0.0f, 1.0f);
    const bool gradient = !(s.top == s.bottom);
    // The common case, a flat rectangle, in one call.
    if (s.shape == ImageShape::Rect && !gradient && s.fillMethod != FillMethod::Radial) {
        SDL_FRect part = r;
        if (s.fillMethod == FillMethod::Horizontal) {
            part.w = r.w * fill;
            if (s.fillFromEnd) {
                part.x = r.x + r.w - part.w;
            }
        } else {
            part.h = r.h * fill;
            if (!s.fillFromEnd) {
                part.y = r.y + r.h - part.h;
            }
        }
        SDL_SetRenderDrawColor(renderer_, s.top.r, s.top.g, s.top.b, s.top.a);
        SDL_RenderFillRectF(renderer_, &part);
        return;
    }
    std::vector<SDL_FPoint>& poly = polygon_;
    if (s.fillMethod == FillMethod::Radial && fill < 1) {
        // A fan from the centre, clockwise from twelve o'clock.
        poly.clear();
        poly.push_back({r.x + r.w / 2, r.y + r.h / 2});
        const int steps = std::max(2, static_cast<int>(64 * fill));
        for (int i = 0; i <= steps; ++i) {
            const float a = 2 * kPi * fill * static_cast<float>(i) / static_cast<float>(steps);
            poly.push_back(Edge(s, r, s.fillFromEnd ? -a : a));
        }
    } else {
        Outline(s, r, s.cornerRadius * scale, poly);
        if (fill < 1) {
            if (s.fillMethod == FillMethod::Horizontal) {
                if (s.fillFromEnd) {
                    ClipPolygon(poly, false, r.x + r.w * (1 - fill), false, scratch_);
                } else {
                    ClipPolygon(poly, false, r.x + r.w * fill, true, scratch_);
                }
            } else if (s.fillFromEnd) {
                ClipPolygon(poly, true, r.y + r.h * fill, true, scratch_);
            } else {
                ClipPolygon(poly, true, r.y + r.h * (1 - fill), false, scratch_);
            }
        }
    }
    if (poly.size() < 3) {
        return;
    }
    vertices_.clear();
    indices_.clear();
    const SDL_Color top = ToSdl(s.top);
    for (const SDL_FPoint& p : poly) {
        SDL_Color c = top;
        if (gradient) {
            const float t = r.h > 0 ? std::clamp((p.y - r.y) / r.h, 0.0f, 1.0f) : 0;
            c = ToSdl(Color::Lerp(s.top, s.bottom, t));
        }
        vertices_.push_back({p, c, {0, 0}});
    }
    for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) {
        indices_.insert(indices_.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SceneRenderer::DrawText(const TextCommand& t, const Viewport& v) {
    const float scale = v.Scale();
    const int pixelSize = static_cast<int>(std::lround(t.fontSize * scale));
    if (pixelSize < 4) {
        return;  // too small to read at this window size
    }
    const int wrap = t.wrap ? std::max(1, static_cast<int>(t.rect.width * scale)) : 0;
    const TextImage& image = text_->Get(t.text, pixelSize, t.bold, t.color, wrap, t.align);
    if (image.texture == nullptr) {
        return;
    }
    const SDL_FRect box{v.x + t.rect.x * scale, v.y + t.rect.y * scale, t.rect.width * scale,
                        t.rect.height * scale};
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const float x = t.align == TextAlign::Left    ? box.x
                    : t.align == TextAlign::Right ? box.x + box.w - w
                                                  : box.x + (box.w - w) / 2;
    const float y = t.verticalAlign == TextVerticalAlign::Top      ? box.y
                    : t.verticalAlign == TextVerticalAlign::Bottom ? box.y + box.h - h
                                                                   : box.y + (box.h - h) / 2;
    const SDL_FRect to{std::round(x), std::round(y), w, h};
    SDL_SetTextureAlphaMod(image.texture, t.color.a);
    SDL_RenderCopyF(renderer_, image.texture, nullptr, &to);
}

void SceneRenderer::DrawDot(const DotCommand& d, const Viewport& v) {
    const float scale = v.Scale();
    const float radius = d.diameter * scale / 2;
    const SDL_FPoint c{v.x + d.centre.x * scale, v.y + d.centre.y * scale};
    const SDL_Color color = ToSdl(d.color);
    if (radius < 1.5f) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        const SDL_FRect r{c.x - radius, c.y - radius, std::max(1.0f, 2 * radius),
                          std::max(1.0f, 2 * radius)};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    constexpr int kSegments = 12;
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({c, color, {0, 0}});
    for (int i = 0; i < kSegments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kSegments;
        vertices_.push_back(
            {{c.x + std::cos(a) * radius, c.y + std::sin(a) * radius}, color, {0, 0}});
    }
    for (int i = 0; i < kSegments; ++i) {
        indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % kSegments});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace Platform
