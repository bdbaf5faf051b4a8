// The window's "Sandbox purchase" dialog: each purchase the sandbox store
// holds for an answer is asked of the player with Buy and Cancel. The dialog
// opens at the next drain of the main-thread queue, outside the game's
// notifications, and the game waits while it is open, as a phone's purchase
// sheet makes it wait.
#pragma once

#include <memory>

namespace Platform {

class MainThreadQueue;
class SandboxStore;

// Sets the store to hold every purchase for the dialog. `queue` must outlive the store.
void AttachSandboxPurchaseDialog(const std::shared_ptr<SandboxStore>& store,
                                 MainThreadQueue& queue);

}  // namespace Platform
