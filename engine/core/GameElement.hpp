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
    static ApplicationGame* App();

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
};

}  // namespace Dovrak::Engine::Core
