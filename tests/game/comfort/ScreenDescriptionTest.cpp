// The screen in words names what the player sees: the balances, the pop-up on
// top (and then only its buttons), and each upgrade as the screen offers it,
// disabled or enabled, with its cost.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Notification.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/comfort/ScreenDescription.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/UpdateScreenElements.hpp"
#include "idle_engine/IdleCurrency.hpp"

namespace {

using Brawnex::Scripts::Comfort::DescribeScreen;
using TestSupport::PlayScreenFixture;

class ScreenDescription : public PlayScreenFixture {
protected:
    std::string Describe() const { return DescribeScreen(*runtime->GetScene()); }
    // The description's line that starts with `start` after its indent, without the indent; or "".
    static std::string LineOf(const std::string& text, const std::string& start) {
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find('\n', at);
            std::string line = text.substr(at, end - at);
            const std::size_t first = line.find_first_not_of(' ');
            if (first != std::string::npos && line.compare(first, start.size(), start) == 0) {
                return line.substr(first);
            }
            if (end == std::string::npos) {
                break;
            }
            at = end + 1;
        }
        return {};
    }
};

TEST_F(ScreenDescription, NamesTheBalancesAndGaugesAsShown) {
    scene.app->Notify(Dovrak::Engine::Core::Notification::CloseAllPopUp);
    Frames(5);
    const std::string text = Describe();
    EXPECT_EQ(LineOf(text, "screen:"), "screen: fat burning") << text;
    EXPECT_EQ(LineOf(text, "stamina:"),
              "stamina: " + Text("Top/Stamina/Value") + " (" + Text("Top/Stamina/Rate") + ")")
        << text;
    EXPECT_EQ(LineOf(text, "diamonds:"), "diamonds: " + Text("Top/Diamonds/Value")) << text;
    EXPECT_EQ(LineOf(text, "weight:"), "weight: " + Text("Status/Weight/Value")) << text;
    EXPECT_EQ(LineOf(text, "water:"), "water: " + Text("Status/Hydration/Value") + " (normal)")
        << text;
    EXPECT_EQ(LineOf(text, "pop-up:"), "pop-up: none") << text;
    EXPECT_NE(LineOf(text, "- Settings: opens the settings"), "") << text;

    // A gauge low enough to warn says so in words, not only in its colour.
    Current().hydrationValue = 30;
    scene.app->GetUiElements()->screenElementsUpdater->SetDehydration();
    Frames(1);
    EXPECT_EQ(LineOf(Describe(), "water:"), "water: 30% (warning)");
    Current().hydrationValue = 10;
    scene.app->GetUiElements()->screenElementsUpdater->SetDehydration();
    Frames(1);
    EXPECT_EQ(LineOf(Describe(), "water:"), "water: 10% (danger)");
}

TEST_F(ScreenDescription, TellsADisabledUpgradeFromAnEnabledOneWithTheCost) {
    scene.app->Notify(Dovrak::Engine::Core::Notification::CloseAllPopUp);
    Frames(5);
    // The treadmill's card as the screen shows it when its price is out of
    // reach, then within reach (the card's views pick the look; here it is set).
    const auto show = [this](bool affordable, const std::string& price) {
        Object("Upgrades/Treadmill")->SetActive(true);
        Object("Upgrades/Treadmill/Enabled")->SetActive(affordable);
        Object("Upgrades/Treadmill/Disabled")->SetActive(!affordable);
        const std::string look = affordable ? "Enabled" : "Disabled";
        Object("Upgrades/Treadmill/" + look + "/Cost")->GetComponent<Platform::TextLabel>()->text =
            price;
    };
    show(false, "1.5K");
    const std::string poor = Describe();
    EXPECT_EQ(LineOf(poor, "- Treadmill:"),
              "- Treadmill: not enough to buy it yet, costs 1.5K (disabled)")
        << poor;

    show(true, "1.5K");
    const std::string rich = Describe();
    EXPECT_EQ(LineOf(rich, "- Treadmill:"),
              "- Treadmill: buys the next level of treadmill, costs 1.5K")
        << rich;
    // A hidden look is not offered.
    EXPECT_EQ(rich.find("(disabled)"), std::string::npos) << rich;
}

TEST_F(ScreenDescription, AnOpenPopUpIsNamedAndOnlyItsButtonsAreListed) {
    scene.app->Notify(Dovrak::Engine::Core::Notification::CloseAllPopUp);
    Frames(5);
    ASSERT_TRUE(Press("Top/Settings"));
    Frames(15);
    const std::string text = Describe();
    EXPECT_EQ(LineOf(text, "pop-up:"), "pop-up: Settings \"SETTINGS\"") << text;
    EXPECT_EQ(LineOf(text, "- TextSize"), "- TextSize \"Text size\" \"100%\": changes the choice")
        << text;
    EXPECT_NE(LineOf(text, "- Close \"DONE\": closes the pop-up"), "") << text;
    // The screen under the pop-up cannot be pressed, so it is not offered.
    EXPECT_EQ(LineOf(text, "- Treadmill"), "") << text;
    // The balances stay in the description: they are still on screen.
    EXPECT_NE(LineOf(text, "stamina:"), "") << text;
}

}  // namespace
