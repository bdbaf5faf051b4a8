// Draws a scene's draw list into an ARGB8888 SDL surface: shapes, gradients,
// fills and particle dots by our span rasteriser, text by SDL2_ttf (DejaVu
// Sans, cached), the 1080×1920 canvas scaled into a viewport of the surface.
// The window uploads the surface as a texture; the offscreen mode saves it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/view/DrawList.hpp"
#include "platform/sdl/SpanRaster.hpp"

struct SDL_Surface;

namespace Platform {

class Scene;
class TextCache;
struct TextImage;

// Where the canvas goes in the render target: the largest centred rect of
// the canvas's aspect that fits (letterboxing), in target pixels.
struct Viewport {
    float x = 0, y = 0, width = 0, height = 0;
    float Scale() const;  // target pixels per canvas pixel
    Vector2 ToCanvas(Vector2 targetPoint) const;
};
Viewport LetterboxViewport(int targetWidth, int targetHeight);

struct TextImage;

// Where a text command draws: its image (null for text that draws nothing)
// and the image's top-left corner in target pixels. `box` is the command's
// rect in target pixels, `scale` target pixels per canvas pixel. Text that
// shrinks is drawn smaller until it fits the box; text grown by the player's
// text size may let its line spacing pass the box, as the layout's own does.
struct PlacedText {
    const TextImage* image = nullptr;
    float x = 0, y = 0;
    int pixelSize = 0;  // the size it is drawn at
};
PlacedText PlaceText(TextCache& cache, const TextCommand& text, const Rect& box, float scale);

// The colour around the canvas when the target's shape is not the canvas's.
inline constexpr Color kLetterboxColor{16, 16, 20, 255};

class SceneRenderer {
public:
    // `fontFolder`: where DejaVuSans.ttf and DejaVuSans-Bold.ttf are; text is
    // skipped (and logged once) when they cannot be opened.
    explicit SceneRenderer(std::string fontFolder = "/usr/share/fonts/truetype/dejavu");
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Fills the whole surface with the letterbox colour and draws the scene
    // into `viewport`. The surface must be SDL_PIXELFORMAT_ARGB8888 (anything
    // else is logged and left alone).
    void Render(const Scene& scene, SDL_Surface* target, const Viewport& viewport);
    // Draws an already built list (the benchmark times both halves).
    void Render(const std::vector<DrawCommand>& commands, SDL_Surface* target,
                const Viewport& viewport);

    bool HasFonts() const;
    std::size_t CachedTextCount() const;

private:
    // A drawing command placed in target pixels: its clip, the rows it can
    // reach, and for a label its picture and top-left corner.
    struct Placed {
        const DrawCommand* command = nullptr;
        PixelRect clip;
        Rect pixels;  // a shape's rect; a dot's centre (x, y) and radius (width)
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the pixels it can touch, inside its clip
        const TextImage* image = nullptr;
        int textX = 0, textY = 0;
        bool covered = false;  // under a later opaque rect: not drawn
    };
    struct Occluder {
        std::size_t index;  // in placed_
        PixelRect rect;     // pixels it fills whole
    };
    // False when the label is not drawn (too small, no fonts, empty).
    bool PlaceText(const TextCommand& text, const Viewport& viewport, Placed& placed);
    void Draw(const Placed& placed, SpanRaster& raster, float scale);
    // Marks the placed commands that later opaque rects hide entirely.
    void HideCovered();

    std::unique_ptr<TextCache> text_;
    std::vector<Placed> placed_;
    std::vector<Occluder> occluders_;
    float scale_ = 1;
    std::vector<DrawCommand> commands_;
    std::vector<Rect> clips_;
    std::vector<std::vector<Vector2>> path_;  // a sprite's contours in pixels, reused
    bool warnedFormat_ = false;
};

}  // namespace Platform
