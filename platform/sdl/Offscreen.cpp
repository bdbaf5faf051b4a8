// A software renderer on a plain RGBA surface: no window, no display, no
// video driver.
#include "platform/sdl/Offscreen.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/SceneRenderer.hpp"

namespace Platform {

OffscreenCanvas::OffscreenCanvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_ == nullptr) {
        error_ = std::string("cannot make a surface: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        error_ = std::string("cannot make a software renderer: ") + SDL_GetError();
        return;
    }
    sceneRenderer_ = std::make_unique<SceneRenderer>(renderer_);
}

OffscreenCanvas::~OffscreenCanvas() {
    sceneRenderer_.reset();  // its textures belong to the renderer
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

void OffscreenCanvas::Render(const Scene& scene) {
    if (!IsReady()) {
        return;
    }
    sceneRenderer_->Render(scene, LetterboxViewport(width_, height_));
    // The renderer batches; the surface holds the pixels only once flushed.
    SDL_RenderFlush(renderer_);
}

Color OffscreenCanvas::PixelAt(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Colors::Clear;
    }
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
