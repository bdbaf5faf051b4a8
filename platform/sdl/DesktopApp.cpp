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
#include "platform/core/view/DrawList.hpp"
#include "platform/sdl/AppLifecycle.hpp"
#include "platform/sdl/PointerInput.hpp"
#include "platform/sdl/SceneRenderer.hpp"
#include "platform/sdl/WindowGeometry.hpp"

namespace Platform {
namespace {

// Owns the SDL window, its renderer and the frame, and ties input, life cycle and drawing to one
// runtime. Open must succeed before Run is called, because Run and the event handlers use the
// window, renderer and help overlay without checking each of them.
class Window {
public:
    Window(Runtime& runtime, const DesktopOptions& options)
        : runtime_(runtime), options_(options), lifecycle_(runtime) {}
    // Teardown runs in reverse order of dependence: SDL_DestroyRenderer also frees its textures,
    // so the texture must go first, and SDL_Quit comes last. The null checks let this run after an
    // Open that stopped halfway.
    ~Window() {
        help_.reset();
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

    // Returns false at the first step that fails and leaves what was already made to the
    // destructor.
    bool Open() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::cerr << "brawnex: cannot start the video system: " << SDL_GetError() << "\n";
            return false;
        }
        // Needs the video system started above, since fitting the geometry asks SDL for the
        // attached displays.
        geometry_ = RememberedGeometry();
        window_ =
            SDL_CreateWindow(options_.title.c_str(), geometry_.x.value_or(SDL_WINDOWPOS_CENTERED),
                             geometry_.y.value_or(SDL_WINDOWPOS_CENTERED), geometry_.width,
                             geometry_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_ == nullptr) {
            std::cerr << "brawnex: cannot open a window: " << SDL_GetError() << "\n";
            return false;
        }
        SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
        // The window is created at its windowed place first, so SetFullScreen can record that
        // place before switching and there is something to return to.
        if (geometry_.fullscreen) {
            SetFullScreen(true);
        }
        // Must exist before the first event is handled: the mouse and key handlers call help_
        // without a null check.
        help_ = std::make_unique<HelpOverlay>(runtime_, options_.helpRows);
        // Falls back to software drawing when no accelerated renderer can be had; only when both
        // fail does Open give up.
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

    // Each foreground pass handles the queued events, steps the runtime, perhaps draws, then
    // sleeps off the rest of its time budget. Every way out of the loop reports CloseRequested to
    // the life cycle first, so the game is sent to the background before this returns.
    void Run() {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        // Budgets are seconds per pass: a maxFps of 50 gives 0.02. Zero or less means no cap, and
        // an unfocusedFps of zero or less falls back to the focused budget.
        const double focusedBudget = options_.maxFps > 0 ? 1.0 / options_.maxFps : 0;
        const double unfocusedBudget =
            options_.unfocusedFps > 0 ? 1.0 / options_.unfocusedFps : focusedBudget;
        std::uint64_t last = SDL_GetPerformanceCounter();
        double played = 0;
        double sinceDrawn = 0;
        std::uint64_t frames = 0;
        while (!lifecycle_.ShouldQuit()) {
            // Polled once per pass rather than delivered as an event; in the background the wait
            // below times out after 250 ms, so the flag is still noticed soon.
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
                // Moves the clock along while nothing is played, so the first frame after coming
                // back does not get the whole absence as its dt.
                last = SDL_GetPerformanceCounter();
                continue;
            }
            while (SDL_PollEvent(&event) != 0) {
                Handle(event);
            }
            // An event may just have closed the game and paused the runtime; leaving here keeps
            // another frame from running after that.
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
            // A moved or resized window is remembered once it has settled, so
            // a process that is killed later still opens where it was.
            if (geometrySettlesAt_ != 0 && SDL_GetTicks64() >= geometrySettlesAt_) {
                geometrySettlesAt_ = 0;
                RememberGeometry();
            }
            played += dt;
            ++frames;
            // played sums the frame times only, so time spent in the background does not count
            // towards the limit.
            if (options_.quitAfterSeconds > 0 && played >= options_.quitAfterSeconds) {
                Capture();
                lifecycle_.On(WindowEvent::CloseRequested);
                break;
            }
            // Out of focus the game still steps (its clocks follow real
            // time) but the screen, the costly half, is redrawn only now and then.
            sinceDrawn += dt;
            // redraw_ asks for a single draw while out of focus, for input or an exposed window;
            // it starts true, so the first pass draws whether focused or not.
            if (focused_ || redraw_ || sinceDrawn >= options_.unfocusedRedrawSeconds) {
                Draw();
                sinceDrawn = 0;
                redraw_ = false;
            }
            const double budget = focused_ ? focusedBudget : unfocusedBudget;
            // Measured from the reading that began this frame, so stepping and drawing count
            // against the budget. With a budget of 20 ms and 5.5 ms spent, 14.5 ms remain and the
            // cast cuts the delay to 14 ms.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < budget) {
                SDL_Delay(static_cast<std::uint32_t>((budget - spent) * 1000));
            }
        }
        // Also stores a move or resize that had not yet settled when the loop ended.
        RememberGeometry();
        std::cout << "brawnex: closed after " << frames << " frames, " << played << " s of play\n";
    }

private:
    // The stored geometry over the command line's size, fitted to the displays now attached.
    WindowGeometry RememberedGeometry() const {
        WindowGeometry defaults;
        defaults.width = options_.width;
        defaults.height = options_.height;
        // The command line's size serves as the default for the load. Without rememberSize it also
        // replaces the loaded size, while the loaded position and full-screen flag stay.
        WindowGeometry g = LoadWindowGeometry(runtime_.GetPreferences(), defaults);
        if (!options_.rememberSize) {
            g.width = options_.width;
            g.height = options_.height;
        }
        std::vector<DisplayBounds> displays;
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect r;
            // A display whose bounds cannot be read is left out of the fitting.
            if (SDL_GetDisplayBounds(i, &r) == 0) {
                displays.push_back({r.x, r.y, r.w, r.h});
            }
        }
        return FitToDisplays(g, displays);
    }

    // Windowed, the window's place now; full screen, the place it had before.
    void RememberGeometry() {
        if (window_ == nullptr) {
            return;
        }
        TrackWindowedGeometry();
        SaveWindowGeometry(runtime_.GetPreferences(), geometry_);
    }

    // Copies the window's place into geometry_ only while it is an ordinary window. In the other
    // states the position and size are not the ones to restore, so the last windowed values are
    // kept. The SDL_WINDOW_FULLSCREEN bit is also part of SDL_WINDOW_FULLSCREEN_DESKTOP, so
    // testing it covers the mode used here.
    void TrackWindowedGeometry() {
        const std::uint32_t flags = SDL_GetWindowFlags(window_);
        if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED |
                      SDL_WINDOW_HIDDEN)) != 0) {
            return;
        }
        int x = 0;
        int y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        geometry_.x = x;
        geometry_.y = y;
        SDL_GetWindowSize(window_, &geometry_.width, &geometry_.height);
    }

    // The place must be recorded before the switch, because afterwards TrackWindowedGeometry
    // returns early. If SDL refuses, geometry_.fullscreen keeps its old value, so the next toggle
    // asks for the same change again.
    void SetFullScreen(bool on) {
        if (on) {
            TrackWindowedGeometry();
        }
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::Warning(std::string("window: cannot change full screen: ") + SDL_GetError());
            return;
        }
        geometry_.fullscreen = on;
        redraw_ = true;
    }

    // The scene is drawn into a surface of the window's pixel size and shown
    // as one texture, so the window shows the same pixels as a screenshot.
    void Draw() {
        // Sizes are in output pixels, which on a high-density screen can exceed the window's size
        // in points.
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
        if (w <= 0 || h <= 0) {
            return;
        }
        // Surface and texture always match the output size; both are remade when it changes and
        // otherwise reused from draw to draw.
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
        // Asked for anew on each draw instead of being kept. With no scene and the help closed
        // nothing is rendered, and the surface's present pixels are shown again.
        const Scene* scene = runtime_.GetScene();
        if (help_ != nullptr && help_->IsOpen()) {
            // The overlay's objects are drawn after (over) the game's.
            commands_.clear();
            // Without a scene commands_ stays empty after the clear, so the help is drawn alone
            // and not over the commands of an earlier draw.
            if (scene != nullptr) {
                BuildDrawList(*scene, commands_);
            }
            BuildDrawList(help_->GetScene(), overlay_);
            commands_.insert(commands_.end(), overlay_.begin(), overlay_.end());
            renderer_->Render(commands_, frame_, LetterboxViewport(w, h));
        } else if (scene != nullptr) {
            renderer_->Render(*scene, frame_, LetterboxViewport(w, h));
        }
        // Surface and texture share the ARGB8888 format, so the pixels are copied without
        // conversion; the pitch is passed because a surface row may be longer than its visible
        // pixels.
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
        // The PNG is written only if the read succeeded, since the second test is skipped after a
        // failure; either failure ends in the same log line, and the surface is freed in both
        // cases.
        if (SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                 shot->pitch) != 0 ||
            IMG_SavePNG(shot, options_.captureOnQuit.string().c_str()) != 0) {
            Log::Error("window: cannot capture " + options_.captureOnQuit.string() + ": " +
                       SDL_GetError());
        }
        SDL_FreeSurface(shot);
    }

    // Worked out from the current output size on each call, so pointer positions follow a resize
    // at once and use the same letterbox as Draw.
    Viewport CurrentViewport() const {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
        return LetterboxViewport(w, h);
    }

    // Mouse coordinates are in window points; the renderer's output may be in
    // more pixels on a high-density screen.
    Vector2 ToCanvas(int x, int y) const {
        // Scales points to output pixels, then lets the viewport turn those into canvas units. In
        // a window 800 points wide with 1600 pixels of output, sx is 2 and a click at x = 100
        // becomes pixel 200. A width or height of zero is raised to 1 to avoid dividing by it.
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

    // Turns SDL events into life-cycle changes, pointer calls and keys. Run calls it both in the
    // foreground and while waiting in the background, which is how a restoring event ends the
    // background state.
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
                    // A minimised window can come back maximised, so this counts as a return too;
                    // the life cycle ignores it when the app is not in the background.
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        lifecycle_.On(WindowEvent::Restored);
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                        lifecycle_.On(WindowEvent::Shown);
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        lifecycle_.On(WindowEvent::CloseRequested);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focused_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        focused_ = false;
                        break;
                    case SDL_WINDOWEVENT_MOVED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // Recorded at once, while the window is in this state, but each further
                        // event pushes the write to the preferences back by the settle time.
                        TrackWindowedGeometry();
                        geometrySettlesAt_ = SDL_GetTicks64() + kGeometrySettleMs;
                        redraw_ = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        redraw_ = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                redraw_ = true;  // what the press changed is shown at once, focused or not
                if (help_->IsOpen()) {
                    help_->SetOpen(false);  // the click only closes the help
                    redraw_ = true;
                } else if (event.button.button == SDL_BUTTON_LEFT) {
                    PointerDown(ToCanvas(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion matters only during a press; moves with no button held are dropped before
                // any conversion.
                if (pointer_.IsDown()) {
                    PointerMove(ToCanvas(event.motion.x, event.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                redraw_ = true;
                // The release after a click that only closed the help finds no press, because
                // PointerDown was not called for it, and is ignored.
                if (event.button.button == SDL_BUTTON_LEFT && pointer_.IsDown()) {
                    PointerUp(ToCanvas(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEWHEEL:
                if (!help_->IsOpen()) {
                    // SDL reports reversed values for a flipped wheel direction; negating them
                    // gives the game one sign convention, so a flipped -1 arrives as 1.
                    Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                          : event.wheel.y);
                }
                break;
            case SDL_KEYDOWN:
                if (const auto key = DesktopKeyFromSdl(event.key.keysym.sym, event.key.keysym.mod,
                                                       event.key.repeat != 0)) {
                    Key(*key);
                }
                // Handled apart from Key, so it also works while the help is open; repeats from a
                // held key are ignored.
                if (event.key.keysym.sym == SDLK_F2 && event.key.repeat == 0 &&
                    options_.onDescribe) {
                    options_.onDescribe();
                }
                break;
            default:
                break;
        }
    }

    // Keys are offered in a fixed order: quit, full screen and help work at any time, an open help
    // then swallows the rest, and what remains goes to onKey.
    void Key(DesktopKey key) {
        redraw_ = true;
        switch (key) {
            case DesktopKey::Quit:
                lifecycle_.On(WindowEvent::CloseRequested);
                return;
            case DesktopKey::FullScreen:
                SetFullScreen(!geometry_.fullscreen);
                return;
            case DesktopKey::Help:
                help_->Toggle();
                return;
            default:
                break;
        }
        if (help_->IsOpen()) {
            // The help covers the game: its keys wait until it is closed.
            if (key == DesktopKey::Escape) {
                help_->SetOpen(false);
            }
            return;
        }
        // Without an onKey handler no key counts as taken. Escape becomes a back action on the
        // scene only when the handler did not use it, so one press does not do both.
        const bool taken = options_.onKey && options_.onKey(key);
        if (key == DesktopKey::Escape && !taken) {
            if (const Scene* scene = runtime_.GetScene()) {
                pointer_.Back(*scene);
            }
        }
    }

    // Without a scene there is nothing to press, so the event is dropped.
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

    // Takes the pointer's position from SDL's mouse state, in window points like the click events,
    // so it goes through ToCanvas as well.
    void Wheel(int steps) {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        if (const Scene* scene = runtime_.GetScene()) {
            pointer_.Wheel(*scene, ToCanvas(x, y), static_cast<float>(steps));
        }
    }

    Runtime& runtime_;
    // A reference, not a copy: the caller's options must live as long as the window.
    const DesktopOptions& options_;
    AppLifecycle lifecycle_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Surface* frame_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::unique_ptr<SceneRenderer> renderer_;
    PointerInput pointer_;
    std::unique_ptr<HelpOverlay> help_;
    // Used only while the help is open, to join the scene's commands and the overlay's into one
    // list; as members they can reuse their storage between draws.
    std::vector<DrawCommand> commands_;
    std::vector<DrawCommand> overlay_;
    // The last windowed place together with the full-screen flag; this is what gets saved, so it
    // must not take on the full-screen size.
    WindowGeometry geometry_;
    bool focused_ = true;
    bool redraw_ = true;
    // When the window's new place is stored (0: nothing to store); a drag
    // sends many moves, and each store writes the preferences file.
    std::uint64_t geometrySettlesAt_ = 0;
    // Counted from the latest move or resize: events at 200 ms and 900 ms lead to one store, at
    // the first frame from 1900 ms on.
    static constexpr std::uint64_t kGeometrySettleMs = 1000;
};

}  // namespace

// Returns 1 when the window cannot be opened and 0 after a normal close. On both paths the local
// window is destroyed on return, which also shuts SDL down.
int RunDesktop(Runtime& runtime, const DesktopOptions& options) {
    Window window(runtime, options);
    if (!window.Open()) {
        return 1;
    }
    window.Run();
    return 0;
}

// A given override is returned as it is, without asking SDL or creating the folder.
std::filesystem::path DesktopDataFolder(const std::optional<std::filesystem::path>& override) {
    if (override) {
        return *override;
    }
    // SDL hands over a string the caller must release with SDL_free; the path copies it first, so
    // the folder stays valid afterwards.
    if (char* path = SDL_GetPrefPath("Brawnex", "Brawnex")) {
        std::filesystem::path folder(path);
        SDL_free(path);
        return folder;
    }
    Log::Warning(std::string("no preference path (") + SDL_GetError() +
                 "); keeping data in ./brawnex-data");
    // A relative path, so the data then depends on the directory the program was started from.
    return "brawnex-data";
}

}  // namespace Platform
