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

// Draws a list of commands, given in canvas units, into a target surface through a viewport. The
// scene overload of Render builds the list and passes it to the other overload, which paints the
// surround, then runs the commands in order, so later ones cover earlier ones. Clip commands
// change a stack that affects the drawing after them. Each rect is scaled and shifted into target
// pixels before the rasteriser sees it, and text is fetched as a ready image at its final pixel
// size.
Rect ToPixels(const Rect& r, const Viewport& v) {
    const float s = v.Scale();
    return {v.x + r.x * s, v.y + r.y * s, r.width * s, r.height * s};
}

// Rounds both edges rather than the position and the size, so two clips that share a canvas edge
// also share a pixel edge, with no gap or overlap.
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

// The inverse of ToPixels for a point. A viewport without width has scale 0 and would divide by
// zero, so it gives the default point instead.
Vector2 Viewport::ToCanvas(Vector2 p) const {
    const float s = Scale();
    return s > 0 ? Vector2{(p.x - x) / s, (p.y - y) / s} : Vector2{};
}

Viewport LetterboxViewport(int targetWidth, int targetHeight) {
    const float w = static_cast<float>(std::max(targetWidth, 1));
    const float h = static_cast<float>(std::max(targetHeight, 1));
    // The tighter direction decides the scale. For a 540×1200 target the ratios are 0.5 and 0.625,
    // so the canvas becomes 540×960 with bars of 120 pixels above and below.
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

bool SceneRenderer::PlaceText(const TextCommand& t, const Viewport& v, Placed& p) {
    const PlacedText placed = Platform::PlaceText(*text_, t, ToPixels(t.rect, v), v.Scale());
    const TextImage* image = placed.image;
    if (image == nullptr || image->surface == nullptr) {
        return false;
    }
    const float x = placed.x;
    const float y = placed.y;
    p.image = image;
    p.textX = static_cast<int>(std::lround(x));
    p.textY = static_cast<int>(std::lround(y));
    p.x0 = p.textX;
    p.x1 = p.textX + image->width;
    p.y0 = p.textY;
    p.y1 = p.textY + image->height;
    return true;
}

void SceneRenderer::HideCovered() {
    // The opaque plain rects (and the straight middles of opaque rounded
    // ones): the pixels they fill whole, inside their clip, one pixel in
    // from their edges to stay clear of partly covered ones.
    occluders_.clear();
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const Placed& p = placed_[i];
        const DrawCommand& c = *p.command;
        if (c.kind != DrawCommand::Kind::Shape || c.shape.shape == ImageShape::Ellipse ||
            !c.shape.sprite.empty() || c.shape.fillAmount < 1 || c.shape.top.a != 255 ||
            c.shape.bottom.a != 255) {
            continue;
        }
        const Rect& r = p.pixels;
        const float radius =
            c.shape.shape == ImageShape::RoundedRect
                ? std::min({c.shape.cornerRadius * scale_, r.width / 2, r.height / 2})
                : 0;
        const auto add = [&](float x0, float y0, float x1, float y1) {
            const PixelRect inside{std::max(static_cast<int>(std::ceil(x0)) + 1, p.clip.x0),
                                   std::max(static_cast<int>(std::ceil(y0)) + 1, p.clip.y0),
                                   std::min(static_cast<int>(std::floor(x1)) - 1, p.clip.x1),
                                   std::min(static_cast<int>(std::floor(y1)) - 1, p.clip.y1)};
            if (inside.x0 < inside.x1 && inside.y0 < inside.y1) {
                occluders_.push_back({i, inside});
            }
        };
        add(r.x, r.y + radius, r.x + r.width, r.y + r.height - radius);
        if (radius > 0) {
            add(r.x + radius, r.y, r.x + r.width - radius, r.y + r.height);
        }
    }
    // A command whose every pixel a later occluder fills whole cannot show.
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        Placed& p = placed_[i];
        for (const Occluder& o : occluders_) {
            if (o.index > i && o.rect.x0 <= p.x0 && o.rect.y0 <= p.y0 && p.x1 <= o.rect.x1 &&
                p.y1 <= o.rect.y1) {
                p.covered = true;
                break;
            }
        }
    }
}

void SceneRenderer::Draw(const Placed& p, SpanRaster& raster, float scale) {
    const DrawCommand& c = *p.command;
    switch (c.kind) {
        case DrawCommand::Kind::Shape: {
            const SpriteContours* sprite =
                c.shape.sprite.empty() ? nullptr : FindSprite(c.shape.sprite);
            if (sprite == nullptr) {
                raster.FillShape(c.shape, p.pixels, c.shape.cornerRadius * scale);
                break;
            }
            // The icon's 100×100 box, fitted and centred in the rect.
            const Rect& pixels = p.pixels;
            const float side = std::min(pixels.width, pixels.height);
            const float ox = pixels.x + (pixels.width - side) / 2;
            const float oy = pixels.y + (pixels.height - side) / 2;
            path_.resize(sprite->size());
            for (std::size_t i = 0; i < sprite->size(); ++i) {
                path_[i].clear();
                for (const Vector2& point : (*sprite)[i].points) {
                    path_[i].push_back({ox + point.x * side / 100, oy + point.y * side / 100});
                }
            }
            raster.FillPath(path_, c.shape, pixels);
            break;
        }
        case DrawCommand::Kind::Dot:
            raster.FillCircle(p.pixels.x, p.pixels.y, p.pixels.width, c.dot.color);
            break;
        case DrawCommand::Kind::Text:
            raster.BlendImage(static_cast<const std::uint32_t*>(p.image->surface->pixels),
                              p.image->width, p.image->height, p.image->surface->pitch / 4, p.textX,
                              p.textY, c.text.color.a);
            break;
        case DrawCommand::Kind::PushClip:
        case DrawCommand::Kind::PopClip:
            break;
    }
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
    // First the commands are placed: each one's clip and rows in target
    // pixels, and each label's picture taken from the text cache once.
    const float scale = v.Scale();
    scale_ = scale;
    clips_.clear();
    clips_.push_back({0, 0, kCanvasWidth, kCanvasHeight});
    PixelRect clip = ClipPixels(clips_.back(), v);
    placed_.clear();
    for (const DrawCommand& c : commands) {
        Placed p;
        p.command = &c;
        p.clip = clip;
        switch (c.kind) {
            case DrawCommand::Kind::Shape: {
                p.pixels = ToPixels(c.shape.rect, v);
                p.x0 = static_cast<int>(std::floor(p.pixels.x)) - 1;
                p.x1 = static_cast<int>(std::ceil(p.pixels.x + p.pixels.width)) + 1;
                p.y0 = static_cast<int>(std::floor(p.pixels.y)) - 1;
                p.y1 = static_cast<int>(std::ceil(p.pixels.y + p.pixels.height)) + 1;
                break;
            }
            case DrawCommand::Kind::Dot: {
                p.pixels = {v.x + c.dot.centre.x * scale, v.y + c.dot.centre.y * scale,
                            std::max(0.5f, c.dot.diameter * scale / 2), 0};
                p.x0 = static_cast<int>(std::floor(p.pixels.x - p.pixels.width)) - 1;
                p.x1 = static_cast<int>(std::ceil(p.pixels.x + p.pixels.width)) + 1;
                p.y0 = static_cast<int>(std::floor(p.pixels.y - p.pixels.width)) - 1;
                p.y1 = static_cast<int>(std::ceil(p.pixels.y + p.pixels.width)) + 1;
                break;
            }
            case DrawCommand::Kind::Text:
                if (!PlaceText(c.text, v, p)) {
                    continue;
                }
                break;
            case DrawCommand::Kind::PushClip:
                clips_.push_back(c.clip);
                clip = ClipPixels(clips_.back(), v);
                continue;
            case DrawCommand::Kind::PopClip:
                if (clips_.size() > 1) {
                    clips_.pop_back();
                }
                clip = ClipPixels(clips_.back(), v);
                continue;
        }
        p.x0 = std::max(p.x0, p.clip.x0);
        p.x1 = std::min(p.x1, p.clip.x1);
        p.y0 = std::max(p.y0, p.clip.y0);
        p.y1 = std::min(p.y1, p.clip.y1);
        if (p.y0 < p.y1 && p.x0 < p.x1) {
            placed_.push_back(p);
        }
    }
    HideCovered();
    // Then drawn band by band: every command that reaches a band is drawn
    // into it, in order, before the next band. A band's pixels stay in the
    // processor's cache across all the layers drawn over them, where a whole
    // 1080×1920 picture (8 MB) would go out to memory and back for each
    // layer. Each row meets the same commands in the same order as without
    // bands, so the pixels are the same.
    constexpr int kBandRows = 64;
    for (int band = 0; band < target->h; band += kBandRows) {
        const int bandEnd = std::min(band + kBandRows, target->h);
        for (const Placed& p : placed_) {
            if (p.covered || p.y1 <= band || p.y0 >= bandEnd) {
                continue;
            }
            raster.SetClip(
                {p.clip.x0, std::max(p.clip.y0, band), p.clip.x1, std::min(p.clip.y1, bandEnd)});
            Draw(p, raster, scale);
        }
    }
    if (locked) {
        SDL_UnlockSurface(target);
    }
    text_->EndFrame();
}

}  // namespace Platform
