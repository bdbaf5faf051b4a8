// Window events as the app's trips to the background and back.
#include "platform/sdl/AppLifecycle.hpp"

#include "platform/core/Runtime.hpp"

namespace Platform {

void AppLifecycle::On(WindowEvent event) {
    switch (event) {
        case WindowEvent::Minimised:
        case WindowEvent::Hidden:
            if (!background_) {
                background_ = true;
                runtime_.SetApplicationPaused(true);
            }
            break;
        case WindowEvent::Restored:
        case WindowEvent::Shown:
            if (background_ && !quit_) {
                background_ = false;
                runtime_.SetApplicationPaused(false);
            }
            break;
        case WindowEvent::CloseRequested:
            // The game saves when it goes to the background; a closing window
            // is its last chance.
            runtime_.SetApplicationPaused(true);
            background_ = true;
            quit_ = true;
            break;
    }
}

}  // namespace Platform
