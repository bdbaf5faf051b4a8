// The scene renderer on a plain surface in memory: no window, no display, no
// video driver.
#include "platform/sdl/Offscreen.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/SceneRenderer.hpp"

namespace Platform {

// Draws a scene into a 32-bit surface in memory, from which single pixels can be read or a PNG
// written. The constructor makes the surface; if that fails, the pointer stays null and the reason
// is kept, Render does nothing, PixelAt returns clear and SavePng hands the kept reason on.
// RenderSceneToPng runs the whole path once: make, check, draw, save.
OffscreenCanvas::OffscreenCanvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    sceneRenderer_ = std::make_unique<SceneRenderer>();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        error_ = std::string("cannot make a surface: ") + SDL_GetError();
    }
}

OffscreenCanvas::~OffscreenCanvas() {
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

void OffscreenCanvas::Render(const Scene& scene) {
    if (!IsReady()) {
        return;
    }
    sceneRenderer_->Render(scene, surface_, LetterboxViewport(width_, height_));
}

Color OffscreenCanvas::PixelAt(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Colors::Clear;
    }
    // The pitch counts bytes and may include padding, so the row is found on a byte pointer first
    // and only then indexed as 32-bit pixels. The bounds check above keeps x and y inside the
    // surface.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    Color c;
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenCanvas::SavePng(const std::filesystem::path& file, std::string& error) const {
    if (surface_ == nullptr) {
        error = error_;
        return false;
    }
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool RenderSceneToPng(const Scene& scene, const std::filesystem::path& file, std::string& error,
                      int width, int height) {
    OffscreenCanvas canvas(width, height);
    if (!canvas.IsReady()) {
        error = canvas.Error();
        return false;
    }
    canvas.Render(scene);
    return canvas.SavePng(file, error);
}

}  // namespace Platform
