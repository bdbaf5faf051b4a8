#include "platform/sdl/SandboxPurchaseDialog.hpp"

#include <SDL.h>

#include <string>

#include "platform/core/Log.hpp"
#include "platform/core/MainThreadQueue.hpp"
#include "platform/core/services/SandboxStore.hpp"

namespace Platform {

namespace {

constexpr int kBuy = 1;
constexpr int kCancel = 0;

// Buy or Cancel; a dialog that cannot open counts as Cancel, so nothing is charged.
int Ask(const StoreProduct& product) {
    const std::string text = "Buy \"" + product.productName + "\" for " +
                             product.localizedPriceString +
                             "?\n\nThis is the sandbox store: nothing is charged.";
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancel, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kBuy, "Buy"},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 nullptr,
                                 "Sandbox purchase",
                                 text.c_str(),
                                 SDL_arraysize(buttons),
                                 buttons,
                                 nullptr};
    int pressed = kCancel;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Log::Error(std::string("the sandbox purchase dialog cannot open: ") + SDL_GetError());
        return kCancel;
    }
    return pressed;
}

}  // namespace

void AttachSandboxPurchaseDialog(const std::shared_ptr<SandboxStore>& store,
                                 MainThreadQueue& queue) {
    store->Options().answer = SandboxStoreOptions::Answer::Wait;
    std::weak_ptr<SandboxStore> weak = store;
    store->onAwaiting = [weak, &queue](const StoreProduct& product) {
        queue.Post([weak, product] {
            const int pressed = Ask(product);
            if (const auto held = weak.lock()) {
                held->Answer(pressed == kBuy ? SandboxStoreOptions::Answer::Buy
                                             : SandboxStoreOptions::Answer::Cancel);
            }
        });
    };
}

}  // namespace Platform
