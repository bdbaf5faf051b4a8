// A PNG read back as RGBA pixels, for the tests that look at the gallery's pictures.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

namespace TestSupport {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Null when the file cannot be read as a picture.
inline Picture LoadPicture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        return nullptr;
    }
    Picture converted(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
    return converted;
}

}  // namespace TestSupport
