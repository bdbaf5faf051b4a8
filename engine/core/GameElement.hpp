// Base of every component of the game: it reaches the one hub through App().
#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace Dovrak::Engine::Core {

class ApplicationGame;

class GameElement : public Platform::Component {
public:
    // The scene's hub, found by type on first use and again whenever the one
    // found before is gone (the scene was replaced). Null when the current
    // scene has no hub.
    static ApplicationGame* App() {
        // Every handler asks for the hub, often several times: the cached one
        // is checked inline, the search runs only when it is gone.
        if (ApplicationGame* cached = tApp_.Get(); cached != nullptr) {
            return cached;
        }
        return FindApp();
    }

    // Start-up work, run once when the component starts, after every
    // component of the scene exists. Components that override Start() instead
    // do their work there and do not run Init.
    virtual void Init() {}

    void SetActivity(bool value) { isInactive = value; }
    bool GetIsInactive() const { return isInactive; }

    // Set in the scene data; subclasses consult it to skip their work.
    bool isInactive = false;

protected:
    void Start() override { Init(); }

private:
    static ApplicationGame* FindApp();
    // One cache per thread, like the object table: each thread runs its own game.
    static inline thread_local Platform::Ref<ApplicationGame> tApp_;
};

}  // namespace Dovrak::Engine::Core
