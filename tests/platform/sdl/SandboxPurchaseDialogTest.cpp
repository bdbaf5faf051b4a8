// The window's sandbox purchase dialog: shown over the game while a purchase
// waits, naming its product and price, answered by its Buy and Cancel
// buttons, and out of the way of the game's presses when nothing waits.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/view/HitTest.hpp"
#include "platform/sdl/SandboxPurchaseDialog.hpp"
#include "support/TempFolder.hpp"

namespace {

using Platform::PurchaseResult;

constexpr Platform::Vector2 kBuy{750, 1195};     // the Buy button's centre on the canvas
constexpr Platform::Vector2 kCancel{330, 1195};  // and Cancel's

struct DialogRow {
    const char* name;
    bool purchase;                           // a purchase of d3 starts and waits
    std::optional<Platform::Vector2> press;  // where the player presses, if anywhere
    bool shownAfter;
    std::optional<PurchaseResult> answer;  // what the purchase hears, if anything
    const char* message;                   // part of its message
    std::size_t booked;                    // purchases in the ledger
    int gamePresses;                       // presses that reached the game below
};

class SandboxPurchaseDialog : public ::testing::TestWithParam<DialogRow> {
protected:
    void SetUp() override {
        store = Platform::MakeSandboxStore(
            runtime, std::filesystem::path(BRAWNEX_TEST_ASSETS) / "store_products.json");
        Platform::Scene& scene = runtime.NewScene("Store");
        // The game's screens: a full-screen button made before the dialog, as in the window.
        Platform::SceneObject& game = scene.CreateObject("Game");
        game.rect = {0, 0, 1080, 1920};
        pressed = game.AddComponent<Platform::Button>().AddListener([this] { ++gamePresses; });
        Platform::AddSandboxPurchaseDialog(scene, store);
        scene.Activate();
        store->Initialise([](PurchaseResult, const std::string&, const auto&) {});
        Frames(2);
    }
    void TearDown() override { TestSupport::RemoveTestFolder(folder); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Frame(0.25);
        }
    }
    bool Shown() { return runtime.GetScene()->Find("SandboxPurchase/Screen")->IsActiveSelf(); }
    std::string Text(const char* label) {
        return runtime.GetScene()
            ->Find(std::string("SandboxPurchase/Screen/Panel/") + label)
            ->GetComponent<Platform::TextLabel>()
            ->text;
    }

    // A ledger of each case's own.
    std::filesystem::path folder = TestSupport::MakeTestFolder("purchase-dialog");
    Platform::Runtime runtime{
        Platform::RuntimeOptions{.clock = {}, .seed = 0, .dataFolder = folder}};
    std::shared_ptr<Platform::SandboxStore> store;
    Platform::Subscription pressed;
    int gamePresses = 0;
    std::optional<PurchaseResult> answer;
    std::string message;
};

TEST_P(SandboxPurchaseDialog, ShowsTheWaitingPurchaseAndAnswersItsButtons) {
    const DialogRow& row = GetParam();
    if (row.purchase) {
        store->Buy(2, [this](PurchaseResult r, const std::string& m, const auto&, const auto&) {
            answer = r;
            message = m;
        });
        Frames(3);  // the game runs on while the purchase waits
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Text("Title"), "Sandbox purchase");
        EXPECT_EQ(Text("Product"), "Bag of diamonds");  // its title, not the identifier
        EXPECT_EQ(Text("Price"), "$9.99");
        EXPECT_FALSE(answer.has_value());
    } else {
        EXPECT_FALSE(Shown());
    }
    if (row.press) {
        Platform::PressAt(*runtime.GetScene(), *row.press);
    }
    EXPECT_EQ(Shown(), row.shownAfter) << "at once, before the answer arrives";
    Frames(2);
    EXPECT_EQ(Shown(), row.shownAfter);
    EXPECT_EQ(answer, row.answer);
    EXPECT_NE(message.find(row.message), std::string::npos) << message;
    EXPECT_EQ(store->Ledger().purchases.size(), row.booked);
    EXPECT_EQ(gamePresses, row.gamePresses);
}

INSTANTIATE_TEST_SUITE_P(
    Window, SandboxPurchaseDialog,
    ::testing::Values(
        DialogRow{"Waiting", true, std::nullopt, true, std::nullopt, "", 0, 0},
        DialogRow{"BuyAnswersBought", true, kBuy, false, PurchaseResult::Success, "", 1, 0},
        DialogRow{"CancelAnswersCancelled", true, kCancel, false, PurchaseResult::Failure,
                  "cancelled by the player", 0, 0},
        DialogRow{"BackdropTakesAStrayPress", true, Platform::Vector2{540, 200}, true, std::nullopt,
                  "", 0, 0},
        DialogRow{"NothingWaitingShowsNothing", false, kBuy, false, std::nullopt, "", 0, 1}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
