// From draw commands to pixels: canvas rects to target pixels, clips, and
// each command handed to the span rasteriser or blended from the text cache.
#include "platform/sdl/SceneRenderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/sdl/SpanRaster.hpp"
#include "platform/sdl/Sprites.hpp"
#include "platform/sdl/TextCache.hpp"

namespace Platform {
namespace {

Rect ToPixels(const Rect& r, const Viewport& v) {
    const float s = v.Scale();
    return {v.x + r.x * s, v.y + r.y * s, r.width * s, r.height * s};
}

PixelRect ClipPixels(const Rect& clip, const Viewport& v) {
    const Rect p = ToPixels(clip, v);
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)),
            static_cast<int>(std::lround(p.x + p.width)),
            static_cast<int>(std::lround(p.y + p.height))};
}

}  // namespace

PlacedText PlaceText(TextCache& cache, const TextCommand& t, const Rect& box, float scale) {
    PlacedText placed;
    int pixelSize = static_cast<int>(std::lround(t.fontSize * scale));
    if (pixelSize < 4) {
        return placed;  // too small to read at this size
    }
    const int wrap = t.wrap ? std::max(1, static_cast<int>(box.width)) : 0;
    const TextImage* image = &cache.Get(t.text, pixelSize, t.bold, t.color, wrap, t.align);
    // The spacing a line's box carries above and below its letters draws
    // nothing, so grown text may pass the box by that much.
    const auto room = [&](int size) { return box.height + (t.grown ? 0.2f * size : 0.0f); };
    const auto fits = [&](const TextImage& i, int size) {
        return static_cast<float>(i.width) <= box.width &&
               static_cast<float>(i.height) <= room(size);
    };
    if (t.shrinkToFit && image->surface != nullptr && !fits(*image, pixelSize)) {
        const float factor = std::min(box.width / static_cast<float>(image->width),
                                      room(pixelSize) / static_cast<float>(image->height));
        int smaller = static_cast<int>(static_cast<float>(pixelSize) * factor);
        if (smaller >= 4) {
            image = &cache.Get(t.text, smaller, t.bold, t.color, wrap, t.align);
            pixelSize = smaller;
        }
        // Wrapped text breaks anew at the smaller size and glyphs do not scale
        // exactly with the size: step down until it fits.
        while (image->surface != nullptr && !fits(*image, smaller) && smaller > 4) {
            smaller = std::max(4, smaller * 9 / 10);
            image = &cache.Get(t.text, smaller, t.bold, t.color, wrap, t.align);
            pixelSize = smaller;
        }
    }
    const float w = static_cast<float>(image->width);
    const float h = static_cast<float>(image->height);
    placed.image = image;
    placed.pixelSize = pixelSize;
    placed.x = t.align == TextAlign::Left    ? box.x
               : t.align == TextAlign::Right ? box.x + box.width - w
                                             : box.x + (box.width - w) / 2;
    placed.y = t.verticalAlign == TextVerticalAlign::Top      ? box.y
               : t.verticalAlign == TextVerticalAlign::Bottom ? box.y + box.height - h
                                                              : box.y + (box.height - h) / 2;
    return placed;
}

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

SceneRenderer::SceneRenderer(std::string fontFolder)
    : text_(std::make_unique<TextCache>(std::move(fontFolder))) {}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::HasFonts() const {
    return text_->HasFonts();
}

std::size_t SceneRenderer::CachedTextCount() const {
    return text_->Size();
}

void SceneRenderer::Render(const Scene& scene, SDL_Surface* target, const Viewport& viewport) {
    BuildDrawList(scene, commands_);
    Render(commands_, target, viewport);
}

void SceneRenderer::Render(const std::vector<DrawCommand>& commands, SDL_Surface* target,
                           const Viewport& v) {
    if (target == nullptr) {
        return;
    }
    if (target->format->format != SDL_PIXELFORMAT_ARGB8888) {
        if (!warnedFormat_) {
            warnedFormat_ = true;
            Log::Error("renderer: the target surface is not ARGB8888; nothing drawn");
        }
        return;
    }
    const bool locked = SDL_MUSTLOCK(target) && SDL_LockSurface(target) == 0;
    SpanRaster raster(
        {static_cast<std::uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4});
    // A scene whose first shape is an opaque backdrop over the whole canvas
    // needs only the bars around the canvas cleared.
    const bool backdrop = !commands.empty() && commands.front().kind == DrawCommand::Kind::Shape &&
                          commands.front().shape.shape == ImageShape::Rect &&
                          commands.front().shape.fillAmount >= 1 &&
                          commands.front().shape.top.a == 255 &&
                          commands.front().shape.bottom.a == 255 &&
                          commands.front().shape.rect == Rect{0, 0, kCanvasWidth, kCanvasHeight};
    if (backdrop) {
        const PixelRect inside = ClipPixels({0, 0, kCanvasWidth, kCanvasHeight}, v);
        for (const PixelRect bar :
             {PixelRect{0, 0, target->w, inside.y0}, PixelRect{0, inside.y1, target->w, target->h},
              PixelRect{0, inside.y0, inside.x0, inside.y1},
              PixelRect{inside.x1, inside.y0, target->w, inside.y1}}) {
            raster.SetClip(bar);
            raster.Clear(kLetterboxColor);
        }
    } else {
        raster.Clear(kLetterboxColor);
    }
    const float scale = v.Scale();
    clips_.clear();
    clips_.push_back({0, 0, kCanvasWidth, kCanvasHeight});
    raster.SetClip(ClipPixels(clips_.back(), v));
    for (const DrawCommand& c : commands) {
        switch (c.kind) {
            case DrawCommand::Kind::Shape: {
                const Rect pixels = ToPixels(c.shape.rect, v);
                const SpriteContours* sprite =
                    c.shape.sprite.empty() ? nullptr : FindSprite(c.shape.sprite);
                if (sprite == nullptr) {
                    raster.FillShape(c.shape, pixels, c.shape.cornerRadius * scale);
                    break;
                }
                // The icon's 100×100 box, fitted and centred in the rect.
                const float side = std::min(pixels.width, pixels.height);
                const float ox = pixels.x + (pixels.width - side) / 2;
                const float oy = pixels.y + (pixels.height - side) / 2;
                path_.resize(sprite->size());
                for (std::size_t i = 0; i < sprite->size(); ++i) {
                    path_[i].clear();
                    for (const Vector2& p : (*sprite)[i].points) {
                        path_[i].push_back({ox + p.x * side / 100, oy + p.y * side / 100});
                    }
                }
                raster.FillPath(path_, c.shape, pixels);
                break;
            }
            case DrawCommand::Kind::Dot:
                raster.FillCircle(v.x + c.dot.centre.x * scale, v.y + c.dot.centre.y * scale,
                                  std::max(0.5f, c.dot.diameter * scale / 2), c.dot.color);
                break;
            case DrawCommand::Kind::Text: {
                const PlacedText placed =
                    PlaceText(*text_, c.text, ToPixels(c.text.rect, v), scale);
                const TextImage* image = placed.image;
                if (image == nullptr || image->surface == nullptr) {
                    break;
                }
                raster.BlendImage(static_cast<const std::uint32_t*>(image->surface->pixels),
                                  image->width, image->height, image->surface->pitch / 4,
                                  static_cast<int>(std::lround(placed.x)),
                                  static_cast<int>(std::lround(placed.y)), c.text.color.a);
                break;
            }
            case DrawCommand::Kind::PushClip:
                clips_.push_back(c.clip);
                raster.SetClip(ClipPixels(clips_.back(), v));
                break;
            case DrawCommand::Kind::PopClip:
                if (clips_.size() > 1) {
                    clips_.pop_back();
                }
                raster.SetClip(ClipPixels(clips_.back(), v));
                break;
        }
    }
    if (locked) {
        SDL_UnlockSurface(target);
    }
    text_->EndFrame();
}

}  // namespace Platform
