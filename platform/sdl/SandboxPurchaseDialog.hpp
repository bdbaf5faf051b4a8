// The window's "Sandbox purchase" dialog: while the sandbox store holds a
// purchase for an answer, a panel over a dimmed screen names the product and
// its price and asks Buy or Cancel. Built from scene objects and drawn by our
// renderer, so it needs no system dialog, the game goes on while it is open,
// and the offscreen screenshots draw it like the window.
#pragma once

#include <memory>

#include "platform/core/Button.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/services/SandboxStore.hpp"

namespace Platform {

class Scene;

class SandboxPurchaseView : public Component {
public:
    static constexpr const char* kObjectName = "SandboxPurchase";

    // Builds the dialog's objects under this component's object, hidden.
    void Build(std::shared_ptr<SandboxStore> store);

protected:
    void Update() override;

private:
    void Refresh();
    void Decide(SandboxStoreOptions::Answer answer);

    std::shared_ptr<SandboxStore> store_;
    Ref<SceneObject> screen_;
    Ref<TextLabel> product_;
    Ref<TextLabel> price_;
    Subscription buy_;
    Subscription cancel_;
};

// Sets `store` to hold every purchase for the player's answer and adds the
// dialog as a new top-level object above every object made so far. Make it
// after the screens.
SandboxPurchaseView& AddSandboxPurchaseDialog(Scene& scene, std::shared_ptr<SandboxStore> store);

}  // namespace Platform
