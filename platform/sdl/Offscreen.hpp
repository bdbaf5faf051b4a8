// Rendering without a display: the scene drawn into an ARGB surface in
// memory, read back or saved as PNG. Needs no video driver at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/view/Color.hpp"

struct SDL_Surface;

namespace Platform {

class Scene;
class SceneRenderer;

class OffscreenCanvas {
public:
    // A target of width × height pixels (the canvas is letterboxed into it).
    OffscreenCanvas(int width = 1080, int height = 1920);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // False (and `Error()` says why) when SDL could not make the surface.
    bool IsReady() const { return surface_ != nullptr; }
    const std::string& Error() const { return error_; }

    void Render(const Scene& scene);
    SceneRenderer& Renderer() { return *sceneRenderer_; }
    Color PixelAt(int x, int y) const;  // target pixel; transparent black outside
    // False with a message in `error` when the file could not be written.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<SceneRenderer> sceneRenderer_;
    std::string error_;
};

// Renders one frame of the scene to a PNG of width × height.
bool RenderSceneToPng(const Scene& scene, const std::filesystem::path& file, std::string& error,
                      int width = 1080, int height = 1920);

}  // namespace Platform
