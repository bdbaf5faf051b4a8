/*
 * Shows the simulated network's current ad as an overlay with a countdown, by polling the network
 * instead of being told of changes. Build makes the objects once and leaves the "Screen" child
 * inactive; after that each Update compares that child with the network's state, switches it and
 * rewrites the texts. Input goes the other way: the close button only sends an answer to the
 * network, and the overlay disappears when a later refresh finds no ad on screen. AddTestAd
 * creates and builds a view in one step, and BringAdsToFront places it in the scene's order.
 */
#include "platform/sdl/TestAd.hpp"

#include <cmath>
#include <string>

#include "platform/core/Scene.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/sdl/OverlayWidgets.hpp"

namespace Platform {

void TestAdView::Build(std::shared_ptr<SimulatedAdNetwork> network) {
    network_ = std::move(network);
    SceneObject& screen = GetSceneObject().CreateChild("Screen");
    screen.rect = kOverlayCanvas;
    // Covers the game and takes every press meant for it.
    auto& backdrop = screen.AddComponent<Image>();
    backdrop.color = Color{40, 22, 74, 255};
    backdrop.gradientBottom = Color{12, 8, 24, 255};
    screen_ = &screen;

    AddOverlayLabel(screen, "Title", {90, 300, 900, 140}, 110, true).text = "TEST AD";
    kind_ = &AddOverlayLabel(screen, "Kind", {90, 450, 900, 80}, 52, false);

    SceneObject& dial = screen.CreateChild("Dial");
    dial.rect = {340, 700, 400, 400};
    auto& ring = dial.AddComponent<Image>();
    ring.shape = ImageShape::Ellipse;
    ring.color = Color{255, 196, 64, 255};
    ring.blocksInput = false;
    SceneObject& face = dial.CreateChild("Face");
    // 20 in from each side of the 400 wide dial (20 + 360 + 20), so a ring 20 wide stays visible
    // around the face.
    face.rect = {20, 20, 360, 360};
    auto& inner = face.AddComponent<Image>();
    inner.shape = ImageShape::Ellipse;
    inner.color = Color{28, 16, 52, 255};
    inner.blocksInput = false;
    countdown_ = &AddOverlayLabel(dial, "Seconds", {0, 0, 400, 400}, 150, true);

    hint_ = &AddOverlayLabel(screen, "Hint", {90, 1200, 900, 160}, 48, false);
    hint_->color = Color{220, 214, 240, 255};

    SceneObject& close = screen.CreateChild("Close");
    close.rect = {240, 1560, 600, 150};
    auto& button = close.AddComponent<Image>();
    button.shape = ImageShape::RoundedRect;
    button.cornerRadius = 40;
    button.color = Color{255, 255, 255, 40};
    closeText_ = &AddOverlayLabel(close, "Text", {0, 0, 600, 150}, 52, true);
    // The listener captures this, so its subscription is held in a member of the same view.
    close_ = close.AddComponent<Button>().AddListener([this] {
        if (network_ != nullptr) {
            network_->Answer(AdAnswer::Skip);
        }
    });
    screen.SetActive(false);
}

void TestAdView::Update() {
    Refresh();
}

// Does nothing until Build has run or once the screen object is gone. The labels are used
// unchecked because Build makes them under that same screen.
void TestAdView::Refresh() {
    SceneObject* screen = screen_.Get();
    if (screen == nullptr || network_ == nullptr) {
        return;
    }
    const auto& onScreen = network_->OnScreen();
    if (onScreen.has_value() != screen->IsActiveSelf()) {
        screen->SetActive(onScreen.has_value());
    }
    if (!onScreen) {
        return;
    }
    const bool rewarded = onScreen->format == AdFormat::Rewarded;
    // Rounded up, so 4.2 seconds left shows 5, and 0 appears only when no time remains.
    const int seconds = static_cast<int>(std::ceil(network_->SecondsLeft()));
    kind_->text = rewarded ? "Rewarded video" : "Interstitial";
    countdown_->text = std::to_string(seconds);
    hint_->text = rewarded ? "Watch to the end for your reward" : "The game goes on after the ad";
    // At 0 seconds the reward is no longer lost by closing, so the warning is dropped.
    closeText_->text = rewarded && seconds > 0 ? "Close (no reward)" : "Close";
}

TestAdView& AddTestAd(Scene& scene, std::shared_ptr<SimulatedAdNetwork> network) {
    SceneObject& root = scene.CreateObject(TestAdView::kObjectName);
    root.rect = kOverlayCanvas;
    auto& view = root.AddComponent<TestAdView>();
    view.Build(std::move(network));
    return view;
}

void BringAdsToFront(Scene& scene, std::string_view notice,
                     const std::shared_ptr<SimulatedAdNetwork>& network) {
    if (SceneObject* object = scene.Find(notice)) {
        // The notice moves first; the test ad is created after it and so lands above. Call this
        // once per scene, as each call with a network makes another view.
        object->SetSiblingIndex(scene.GetRoots().size());
    }
    if (network != nullptr) {
        AddTestAd(scene, network);
    }
}

// Works on its own copy; settings other than the answer mode and the two rates pass through
// unchanged.
SimulatedAdConfig ForAPerson(SimulatedAdConfig config) {
    config.answer = AdAnswerMode::Auto;
    config.interstitial.earlyCloseRate = 0;
    config.rewarded.earlyCloseRate = 0;
    return config;
}

}  // namespace Platform
