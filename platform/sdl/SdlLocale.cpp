/*
 * Walks SDL's locales in order of preference and returns the first country that RegionFromOption
 * accepts.
 */
#include "platform/sdl/SdlLocale.hpp"

#include <SDL.h>

#include "platform/core/services/Locale.hpp"

namespace Platform {

std::string SdlLocaleRegion() {
#if SDL_VERSION_ATLEAST(2, 0, 14)
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string region;
    // An entry with a null language ends the list; a null list skips the loop.
    for (const SDL_Locale* l = locales; l != nullptr && l->language != nullptr; ++l) {
        if (l->country != nullptr) {
            region = RegionFromOption(l->country);
            if (!region.empty()) {
                break;
            }
        }
    }
    SDL_free(locales);
    return region;
#else
    return {};
#endif
}

}  // namespace Platform
