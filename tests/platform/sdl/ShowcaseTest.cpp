// The whole way from a layout file to pixels: every primitive of the showcase
// layout lands where its rects say, in its colours. Leaves the picture at
// build/.../showcase.png for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Button.hpp"
#include "platform/core/TestComponents.hpp"
#include "platform/core/view/HitTest.hpp"
#include "platform/core/view/ParticleEffect.hpp"
#include "platform/core/view/ScrollView.hpp"
#include "platform/core/view/UiLayout.hpp"
#include "platform/sdl/Offscreen.hpp"

namespace {

using namespace TestSupport;
using Platform::Color;

bool Near(Color a, Color b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class Showcase : public SceneFixture {};

TEST_F(Showcase, TheLayoutDrawsWhereItsRectsSayAndPressesFollowTheScroll) {
    scene.Activate();
    std::vector<std::string> pressed;
    Platform::UiLayoutHooks hooks;
    hooks.onButton = [&pressed](Platform::SceneObject& o, const std::string& name) {
        o.GetComponent<Platform::Button>()
            ->AddListener([&pressed, name] { pressed.push_back(name); })
            .Release();
    };
    const auto layout = Platform::LoadUiLayout(
        scene, std::filesystem::path(BRAWNEX_TEST_DATA) / "showcase.json", nullptr, hooks);
    ASSERT_TRUE(layout.ok()) << layout.error().Text();
    layout.value()->Find("Sparks")->GetComponent<Platform::ParticleEffect>()->Play();
    runtime.Frame(0.2);

    Platform::OffscreenCanvas canvas(1080, 1920);
    canvas.Render(scene);
    std::string error;
    ASSERT_TRUE(canvas.SavePng("showcase.png", error)) << error;

    EXPECT_TRUE(Near(canvas.PixelAt(85, 105), *Color::Parse("#FFD400")));       // the stamina icon
    EXPECT_TRUE(Near(canvas.PixelAt(200, 295), *Color::Parse("#3DAEE6"), 40));  // hydration filled
    EXPECT_TRUE(Near(canvas.PixelAt(900, 295), *Color::Parse("#1A2238")));      // and beyond 62 %
    EXPECT_TRUE(Near(canvas.PixelAt(230, 480), *Color::Parse("#FF9500")));   // radial, at 2 o'clock
    EXPECT_FALSE(Near(canvas.PixelAt(150, 480), *Color::Parse("#FF9500")));  // not at 10 o'clock
    EXPECT_TRUE(Near(canvas.PixelAt(540, 1400), *Color::Parse("#F1C27D")));  // the head
    // The torso is widened by the fat shape: 120 + 0.6 × 120 pixels wide.
    EXPECT_TRUE(Near(canvas.PixelAt(390 + 90 - 30, 1600), *Color::Parse("#E53935")));
    EXPECT_FALSE(Near(canvas.PixelAt(390 + 90 - 40, 1600), *Color::Parse("#E53935")));
    // Cycling reaches below the scroll window's bottom edge (1340): clipped there.
    EXPECT_TRUE(Near(canvas.PixelAt(500, 1335), *Color::Parse("#34466E"), 12));
    EXPECT_FALSE(Near(canvas.PixelAt(500, 1345), *Color::Parse("#34466E"), 12));

    // Presses: the treadmill card, the disabled cross-training card, the boost button.
    Platform::PressAt(scene, {300, 850});
    Platform::PressAt(scene, {300, 1150});
    Platform::PressAt(scene, {150, 1790});
    EXPECT_EQ(pressed, (std::vector<std::string>{"TreadmillUpdated", "SpeedTapper"}));
    layout.value()->Find("Exercises")->GetComponent<Platform::ScrollView>()->ScrollBy({0, 300});
    canvas.Render(scene);
    // Scrolled up by 300: cycling now at 1020..1280, the treadmill above the window.
    EXPECT_TRUE(Near(canvas.PixelAt(500, 1200), *Color::Parse("#34466E"), 12));
    Platform::PressAt(scene, {300, 760});  // where the treadmill was: now cross training
    EXPECT_EQ(pressed.size(), 2u);
}

}  // namespace
