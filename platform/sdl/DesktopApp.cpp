// The desktop main loop: events to taps and the app's life cycle, real frame
// times to the runtime, the scene to the window.
#include "platform/sdl/DesktopApp.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/sdl/AppLifecycle.hpp"
#include "platform/sdl/PointerInput.hpp"
#include "platform/sdl/SceneRenderer.hpp"

namespace Platform {
namespace {

class Window {
public:
    Window(Runtime& runtime, const DesktopOptions& options)
        : runtime_(runtime), options_(options), lifecycle_(runtime) {}
    ~Window() {
        renderer_.reset();
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
        }
        if (frame_ != nullptr) {
            SDL_FreeSurface(frame_);
        }
        if (sdlRenderer_ != nullptr) {
            SDL_DestroyRenderer(sdlRenderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_Quit();
    }

    bool Open() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::cerr << "brawnex: cannot start the video system: " << SDL_GetError() << "\n";
            return false;
        }
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options_.width, options_.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_ == nullptr) {
            std::cerr << "brawnex: cannot open a window: " << SDL_GetError() << "\n";
            return false;
        }
        SDL_SetWindowMinimumSize(window_, 270, 480);
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (sdlRenderer_ == nullptr) {
            sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (sdlRenderer_ == nullptr) {
            std::cerr << "brawnex: cannot draw in the window: " << SDL_GetError() << "\n";
            return false;
        }
        renderer_ = std::make_unique<SceneRenderer>(options_.fontFolder);
        return true;
    }

    void Run() {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        const double budget = options_.maxFps > 0 ? 1.0 / options_.maxFps : 0;
        std::uint64_t last = SDL_GetPerformanceCounter();
        double played = 0;
        std::uint64_t frames = 0;
        while (!lifecycle_.ShouldQuit()) {
            if (options_.quitRequested != nullptr && *options_.quitRequested != 0) {
                lifecycle_.On(WindowEvent::CloseRequested);
                break;
            }
            SDL_Event event;
            if (lifecycle_.IsInBackground()) {
                // Minimised: no frames, as a phone suspends a backgrounded app.
                if (SDL_WaitEventTimeout(&event, 250) != 0) {
                    Handle(event);
                }
                last = SDL_GetPerformanceCounter();
                continue;
            }
            while (SDL_PollEvent(&event) != 0) {
                Handle(event);
            }
            if (lifecycle_.ShouldQuit()) {
                break;
            }
            const std::uint64_t now = SDL_GetPerformanceCounter();
            const double dt = static_cast<double>(now - last) / frequency;
            last = now;
            runtime_.Frame(dt);
            if (options_.afterFrame) {
                options_.afterFrame();
            }
            played += dt;
            ++frames;
            if (options_.quitAfterSeconds > 0 && played >= options_.quitAfterSeconds) {
                Capture();
                lifecycle_.On(WindowEvent::CloseRequested);
                break;
            }
            Draw();
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < budget) {
                SDL_Delay(static_cast<std::uint32_t>((budget - spent) * 1000));
            }
        }
        std::cout << "brawnex: closed after " << frames << " frames, " << played << " s of play\n";
    }

private:
    // The scene is drawn into a surface of the window's pixel size and shown
    // as one texture, so the window shows the same pixels as a screenshot.
    void Draw() {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
        if (w <= 0 || h <= 0) {
            return;
        }
        if (frame_ == nullptr || frame_->w != w || frame_->h != h) {
            if (texture_ != nullptr) {
                SDL_DestroyTexture(texture_);
            }
            if (frame_ != nullptr) {
                SDL_FreeSurface(frame_);
            }
            frame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            texture_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, w, h);
            if (frame_ == nullptr || texture_ == nullptr) {
                Log::Error(std::string("window: cannot make the frame: ") + SDL_GetError());
                return;
            }
        }
        if (const Scene* scene = runtime_.GetScene()) {
            renderer_->Render(*scene, frame_, LetterboxViewport(w, h));
        }
        SDL_UpdateTexture(texture_, nullptr, frame_->pixels, frame_->pitch);
        SDL_RenderClear(sdlRenderer_);
        SDL_RenderCopy(sdlRenderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(sdlRenderer_);
    }

    // What the window shows, read back from the renderer (not our frame
    // surface), so a capture proves the whole way to the screen.
    void Capture() {
        if (options_.captureOnQuit.empty()) {
            return;
        }
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (shot == nullptr) {
            return;
        }
        if (SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                 shot->pitch) != 0 ||
            IMG_SavePNG(shot, options_.captureOnQuit.string().c_str()) != 0) {
            Log::Error("window: cannot capture " + options_.captureOnQuit.string() + ": " +
                       SDL_GetError());
        }
        SDL_FreeSurface(shot);
    }

    Viewport CurrentViewport() const {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
        return LetterboxViewport(w, h);
    }

    // Mouse coordinates are in window points; the renderer's output may be in
    // more pixels on a high-density screen.
    Vector2 ToCanvas(int x, int y) const {
        int ww = 1;
        int wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        int ow = 1;
        int oh = 1;
        SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
        const float sx = static_cast<float>(ow) / static_cast<float>(std::max(ww, 1));
        const float sy = static_cast<float>(oh) / static_cast<float>(std::max(wh, 1));
        return CurrentViewport().ToCanvas({static_cast<float>(x) * sx, static_cast<float>(y) * sy});
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                lifecycle_.On(WindowEvent::CloseRequested);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                lifecycle_.On(WindowEvent::Hidden);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                lifecycle_.On(WindowEvent::Shown);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        lifecycle_.On(WindowEvent::Minimised);
                        break;
                    case SDL_WINDOWEVENT_HIDDEN:
                        lifecycle_.On(WindowEvent::Hidden);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        lifecycle_.On(WindowEvent::Restored);
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                        lifecycle_.On(WindowEvent::Shown);
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        lifecycle_.On(WindowEvent::CloseRequested);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    PointerDown(ToCanvas(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (pointer_.IsDown()) {
                    PointerMove(ToCanvas(event.motion.x, event.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && pointer_.IsDown()) {
                    PointerUp(ToCanvas(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEWHEEL:
                Wheel(event.wheel.y);
                break;
            case SDL_KEYDOWN:
                if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) &&
                    event.key.repeat == 0) {
                    if (const Scene* scene = runtime_.GetScene()) {
                        pointer_.Back(*scene);
                    }
                }
                if (event.key.keysym.sym == SDLK_F2 && event.key.repeat == 0 &&
                    options_.onDescribe) {
                    options_.onDescribe();
                }
                break;
            default:
                break;
        }
    }

    void PointerDown(Vector2 p) {
        if (const Scene* scene = runtime_.GetScene()) {
            pointer_.Down(*scene, p);
        }
    }

    void PointerMove(Vector2 p) { pointer_.Move(p); }

    void PointerUp(Vector2 p) {
        if (const Scene* scene = runtime_.GetScene()) {
            pointer_.Up(*scene, p);
        }
    }

    void Wheel(int steps) {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        if (const Scene* scene = runtime_.GetScene()) {
            pointer_.Wheel(*scene, ToCanvas(x, y), static_cast<float>(steps));
        }
    }

    Runtime& runtime_;
    const DesktopOptions& options_;
    AppLifecycle lifecycle_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Surface* frame_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::unique_ptr<SceneRenderer> renderer_;
    PointerInput pointer_;
};

}  // namespace

int RunDesktop(Runtime& runtime, const DesktopOptions& options) {
    Window window(runtime, options);
    if (!window.Open()) {
        return 1;
    }
    window.Run();
    return 0;
}

std::filesystem::path DesktopDataFolder(const std::optional<std::filesystem::path>& override) {
    if (override) {
        return *override;
    }
    if (char* path = SDL_GetPrefPath("Brawnex", "Brawnex")) {
        std::filesystem::path folder(path);
        SDL_free(path);
        return folder;
    }
    Log::Warning(std::string("no preference path (") + SDL_GetError() +
                 "); keeping data in ./brawnex-data");
    return "brawnex-data";
}

}  // namespace Platform
