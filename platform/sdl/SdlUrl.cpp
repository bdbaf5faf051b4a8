/*
 * Passes web addresses to the system's opener and shared text to the clipboard, logging failures
 * instead of reporting them to the caller.
 */
#include "platform/sdl/SdlUrl.hpp"

#include <SDL.h>

#include "platform/core/Log.hpp"
#include "platform/core/services/GeolocationAnswer.hpp"

namespace Platform {

void SdlUrlOpener::Open(const std::string& url) {
    // Checked before anything else, so a refused address does not reach SDL.
    if (!IsWebAddress(url)) {
        Log::Warning("Open URL: refused, not an http or https address: " + MaskApiKey(url));
        return;
    }
    Log::Info("Open URL: " + MaskApiKey(url));
#if SDL_VERSION_ATLEAST(2, 0, 14)
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(std::string("Open URL: the system could not open it: ") + SDL_GetError());
    }
#endif
}

void SdlClipboardShare::Share(const std::string& subject, const std::string& text) {
    Log::Info("Share \"" + subject + "\": " + text + " (copied to the clipboard)");
    // Only the text is copied; the subject appears just in the log.
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("Share: the clipboard is not available: ") + SDL_GetError());
    }
}

}  // namespace Platform
