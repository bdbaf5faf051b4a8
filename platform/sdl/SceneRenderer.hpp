// Draws a scene's draw list with an SDL renderer: shapes, gradients, fills,
// text (SDL2_ttf, DejaVu Sans, cached textures) and particle dots, the
// 1080×1920 canvas scaled into a viewport of the render target.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/view/DrawList.hpp"

struct SDL_Renderer;
struct SDL_FPoint;
struct SDL_Vertex;

namespace Platform {

class Scene;
class TextCache;

// Where the canvas goes in the render target: the largest centred rect of
// the canvas's aspect that fits (letterboxing), in target pixels.
struct Viewport {
    float x = 0, y = 0, width = 0, height = 0;
    float Scale() const;  // target pixels per canvas pixel
    Vector2 ToCanvas(Vector2 targetPoint) const;
};
Viewport LetterboxViewport(int targetWidth, int targetHeight);

class SceneRenderer {
public:
    // `fontFolder`: where DejaVuSans.ttf and DejaVuSans-Bold.ttf are; text is
    // skipped (and logged once) when they cannot be opened.
    explicit SceneRenderer(SDL_Renderer* renderer,
                           std::string fontFolder = "/usr/share/fonts/truetype/dejavu");
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the whole target to the letterbox colour and draws the scene
    // into `viewport`.
    void Render(const Scene& scene, const Viewport& viewport);
    // Draws an already built list (the benchmark times both halves).
    void Render(const std::vector<DrawCommand>& commands, const Viewport& viewport);

    bool HasFonts() const;
    std::size_t CachedTextCount() const;

private:
    void DrawShape(const ShapeCommand& shape, const Viewport& viewport);
    void DrawText(const TextCommand& text, const Viewport& viewport);
    void DrawDot(const DotCommand& dot, const Viewport& viewport);
    void SetClip(const Rect* clip, const Viewport& viewport);

    SDL_Renderer* renderer_;
    std::unique_ptr<TextCache> text_;
    std::vector<DrawCommand> commands_;
    std::vector<Rect> clips_;
    // Scratch buffers reused between shapes so a frame does not allocate.
    std::vector<SDL_FPoint> polygon_;
    std::vector<SDL_FPoint> scratch_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Platform
