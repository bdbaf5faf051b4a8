// What the window's life means to the game: minimising sends the app to the
// background (the game saves), restoring brings it back, closing sends it to
// the background first and then quits. Free of SDL so it is tested alone.
#pragma once

namespace Platform {

class Runtime;

enum class WindowEvent { Minimised, Restored, Shown, Hidden, CloseRequested };

class AppLifecycle {
public:
    explicit AppLifecycle(Runtime& runtime) : runtime_(runtime) {}

    void On(WindowEvent event);
    bool ShouldQuit() const { return quit_; }
    // Minimised or hidden: the loop sleeps instead of drawing.
    bool IsInBackground() const { return background_; }

private:
    Runtime& runtime_;
    bool background_ = false;
    bool quit_ = false;
};

}  // namespace Platform
