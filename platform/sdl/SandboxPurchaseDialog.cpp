/*
 * Shows a purchase dialog over the scene whenever the sandbox store has a product awaiting an
 * answer, and passes the player's choice back to the store. AddSandboxPurchaseDialog sets the
 * store to wait for answers, then makes the view and has it build its objects, hidden. After that
 * the store is the only source of truth: Update asks it what is awaiting and shows, fills or hides
 * the dialog to match. The two buttons lead to Decide, which answers the store and refreshes at
 * once.
 */
#include "platform/sdl/SandboxPurchaseDialog.hpp"

#include <string>

#include "platform/core/Scene.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/sdl/OverlayWidgets.hpp"

namespace Platform {

// To be called once, after the component is added; until then Refresh finds no screen or store and
// does nothing.
void SandboxPurchaseView::Build(std::shared_ptr<SandboxStore> store) {
    store_ = std::move(store);
    SceneObject& screen = GetSceneObject().CreateChild("Screen");
    screen.rect = kOverlayCanvas;
    // Dims the game and takes every press meant for it; the game itself runs on.
    screen.AddComponent<Image>().color = Color{0, 0, 0, 170};
    screen_ = &screen;

    SceneObject& panel = screen.CreateChild("Panel");
    panel.rect = {90, 620, 900, 680};
    auto& card = panel.AddComponent<Image>();
    card.shape = ImageShape::RoundedRect;
    card.cornerRadius = 48;
    card.color = Color{44, 36, 72, 255};
    card.gradientBottom = Color{24, 18, 42, 255};

    AddOverlayLabel(panel, "Title", {40, 40, 820, 110}, 68, true).text = "Sandbox purchase";
    product_ = &AddOverlayLabel(panel, "Product", {40, 170, 820, 90}, 54, true);
    price_ = &AddOverlayLabel(panel, "Price", {40, 260, 820, 90}, 60, false);
    price_->color = Color{255, 214, 96, 255};
    TextLabel& note = AddOverlayLabel(panel, "Note", {40, 360, 820, 110}, 38, false);
    note.text = "This is the sandbox store: nothing is charged.";
    note.color = Color{200, 194, 224, 255};

    // Two buttons of 400 with 20 between them fill the panel's 900 with margins of 40. The
    // listeners capture this view, whose object is an ancestor of both buttons.
    cancel_ = AddOverlayButton(panel, "Cancel", {40, 510, 400, 130}, Color{255, 255, 255, 50})
                  .AddComponent<Button>()
                  .AddListener([this] { Decide(SandboxStoreOptions::Answer::Cancel); });
    buy_ = AddOverlayButton(panel, "Buy", {460, 510, 400, 130}, Color{72, 190, 110, 255})
               .AddComponent<Button>()
               .AddListener([this] { Decide(SandboxStoreOptions::Answer::Buy); });
    screen.SetActive(false);
}

void SandboxPurchaseView::Update() {
    Refresh();
}

void SandboxPurchaseView::Decide(SandboxStoreOptions::Answer answer) {
    // A second press before the dialog hides finds nothing waiting and does nothing.
    if (store_ != nullptr && store_->Awaiting() != nullptr) {
        store_->Answer(answer);
    }
    // Refreshing here brings the dialog in line with the store right after the answer, without
    // waiting for the next Update.
    Refresh();
}

void SandboxPurchaseView::Refresh() {
    SceneObject* screen = screen_.Get();
    if (screen == nullptr || store_ == nullptr) {
        return;
    }
    const StoreProduct* awaiting = store_->Awaiting();
    const bool show = awaiting != nullptr;
    // Acts only on a change, so the reordering is done once per showing and not on every update.
    if (show != screen->IsActiveSelf()) {
        if (show && GetSceneObject().GetParent() == nullptr) {
            // Over any top-level object made since the dialog was.
            GetSceneObject().SetSiblingIndex(GetScene().GetRoots().size() - 1);
        }
        screen->SetActive(show);
    }
    if (!show) {
        return;
    }
    // The player reads what they buy; the identifier is for the ledger.
    product_->text = awaiting->title.empty() ? awaiting->productName : awaiting->title;
    price_->text = awaiting->localizedPriceString;
}

// The store must not be null, as its options are set before it is handed on. The view returned
// belongs to the new root object, not to the caller.
SandboxPurchaseView& AddSandboxPurchaseDialog(Scene& scene, std::shared_ptr<SandboxStore> store) {
    store->Options().answer = SandboxStoreOptions::Answer::Wait;
    SceneObject& root = scene.CreateObject(SandboxPurchaseView::kObjectName);
    root.rect = kOverlayCanvas;
    auto& view = root.AddComponent<SandboxPurchaseView>();
    view.Build(std::move(store));
    return view;
}

}  // namespace Platform
