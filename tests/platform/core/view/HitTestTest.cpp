// Presses and drawing order: the topmost active thing under the point takes
// the press, backdrops swallow it, clipped content is out of reach, and the
// draw list walks the same order with alpha and fills resolved.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Button.hpp"
#include "platform/core/TestComponents.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/AlphaGroup.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/DrawList.hpp"
#include "platform/core/view/HitTest.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/core/view/ScrollView.hpp"

namespace {

using namespace TestSupport;
using Platform::SceneObject;
using Platform::Vector2;

class Presses : public SceneFixture {
protected:
    Presses() { scene.Activate(); }

    Platform::Button& AddButton(SceneObject& parent, const std::string& name, Platform::Rect rect) {
        SceneObject& o = parent.CreateChild(name);
        o.rect = rect;
        o.AddComponent<Platform::Image>();
        auto& button = o.AddComponent<Platform::Button>();
        button.AddListener([this, name] { clicks.push_back(name); }).Release();
        return button;
    }

    // This initializer runs before the constructor body, so the canvas object already exists when
    // the scene is activated. It uses scene, which the base class has constructed by then.
    SceneObject& root = [this]() -> SceneObject& {
        SceneObject& r = scene.CreateObject("Canvas");
        r.rect = {0, 0, Platform::kCanvasWidth, Platform::kCanvasHeight};
        return r;
    }();
    std::vector<std::string> clicks;
};

TEST_F(Presses, TheTopmostButtonUnderThePointTakesIt) {
    AddButton(root, "Below", {100, 100, 400, 400});
    AddButton(root, "Above", {300, 300, 400, 400});
    EXPECT_TRUE(Platform::PressAt(scene, {350, 350}));   // both: the later sibling is on top
    EXPECT_TRUE(Platform::PressAt(scene, {150, 150}));   // only the lower one
    EXPECT_FALSE(Platform::PressAt(scene, {50, 50}));    // nothing
    // Below covers x from 100 up to but not including 500, and Above starts at y 300, so neither
    // holds this point.
    EXPECT_FALSE(Platform::PressAt(scene, {500, 100}));  // the right edge is outside
    // The two presses that missed must leave no entry, hence two names for four presses.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));

    // Raising the lower one draws it, and hits it, above.
    root.Find("Below")->SetSiblingIndex(1);
    // The same point lies in both rectangles as before, so only the changed sibling order can
    // change the answer.
    Platform::PressAt(scene, {350, 350});
    EXPECT_EQ(clicks.back(), "Below");
}

TEST_F(Presses, InactiveHiddenOrScaledAwayButtonsAreSkipped) {
    AddButton(root, "Below", {100, 100, 400, 400});
    AddButton(root, "Above", {100, 100, 400, 400});
    root.Find("Above")->SetActive(false);
    Platform::PressAt(scene, {200, 200});
    // It is made active again first, so that the next press tests the zero scale alone.
    root.Find("Above")->SetActive(true);
    root.Find("Above")->localScale = {0, 0, 1};  // a closed pop-up panel
    Platform::PressAt(scene, {200, 200});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Below"}));
}

TEST_F(Presses, ABackdropSwallowsThePressAndAChildPassesItToItsButton) {
    AddButton(root, "Upgrade", {100, 100, 400, 400});
    Platform::Button& close = AddButton(root, "Close", {600, 100, 200, 200});
    SceneObject& icon = root.Find("Close")->CreateChild("Icon");
    // Child rectangles are relative to the parent: with Close at (600, 100) the icon covers
    // 650..750 by 150..250 on the canvas, and the press at (700, 200) lands on it.
    icon.rect = {50, 50, 100, 100};
    icon.AddComponent<Platform::Image>();  // drawn above its button, reached through it
    Platform::PressAt(scene, {700, 200});
    EXPECT_EQ(clicks, std::vector<std::string>{"Close"});

    SceneObject& backdrop = root.CreateChild("Backdrop");
    backdrop.rect = {0, 0, 1080, 1920};
    backdrop.AddComponent<Platform::Image>().color = Platform::Color::FromRgba(0x00000080);
    // The backdrop is the last sibling and has no button, so it ends the search and the press
    // reports false although Upgrade lies beneath.
    EXPECT_FALSE(Platform::PressAt(scene, {200, 200}));
    backdrop.GetComponent<Platform::Image>()->blocksInput = false;
    EXPECT_TRUE(Platform::PressAt(scene, {200, 200}));

    close.interactable = false;  // swallowed by the disabled button, not passed below
    // The icon is still what was hit; the missing button is what shows that the press has no
    // taker.
    EXPECT_EQ(Platform::HitTest(scene, {700, 200}).object, &icon);
    EXPECT_EQ(Platform::HitTest(scene, {700, 200}).button, nullptr);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close", "Upgrade"}));
}

TEST_F(Presses, ScrolledContentMovesAndIsOutOfReachOutsideItsWindow) {
    SceneObject& list = root.CreateChild("List");
    list.rect = {0, 400, 1080, 600};
    // The view is added before its Content child exists and is never told about it, yet the
    // scrolling below moves that child.
    auto& scroll = list.AddComponent<Platform::ScrollView>();
    SceneObject& content = list.CreateChild("Content");
    content.rect = {0, 0, 1080, 1500};
    AddButton(content, "Row5", {0, 500, 1080, 100});  // canvas y 900..1000
    AddButton(content, "Row8", {0, 800, 1080, 100});  // canvas y 1200..1300, clipped
    // The window shows canvas y 400..1000, so a press at 1250 is inside Row8's rectangle but
    // outside the clip.
    EXPECT_FALSE(Platform::PressAt(scene, {500, 1250}));
    EXPECT_EQ(Platform::HitTest(scene, {500, 950}).scroll, &scroll);
    scroll.ScrollBy({0, 400});
    // A positive offset moves the content the opposite way: Row8 goes from 400 + 800 = 1200 to
    // 800.
    EXPECT_EQ(content.localPosition.y, -400);
    EXPECT_TRUE(Platform::PressAt(scene, {500, 850}));  // row 8 is now at 800..900
    scroll.ScrollBy({0, 5000});
    // The limit is content height less window height, 1500 - 600 = 900.
    EXPECT_EQ(scroll.GetOffset().y, 900);  // no further than the content reaches
    // The normalized vertical position is 0 at the far end of the content.
    EXPECT_FLOAT_EQ(scroll.GetNormalizedPosition().y, 0);
    EXPECT_EQ(clicks, std::vector<std::string>{"Row8"});
}

TEST_F(Presses, TheDrawListFollowsSiblingOrderWithAlphaScaleAndClips) {
    SceneObject& panel = root.CreateChild("Panel");
    panel.rect = {100, 100, 400, 200};
    panel.localScale = {0.5f, 0.5f, 1};
    panel.AddComponent<Platform::AlphaGroup>().alpha = 0.5f;
    auto& image = panel.AddComponent<Platform::Image>();
    image.color = Platform::Color::FromRgba(0xFF0000FF);
    image.SetFillAmount(7);  // clamped
    auto& label = panel.CreateChild("Label").AddComponent<Platform::TextLabel>();
    label.GetSceneObject().rect = {0, 0, 400, 200};
    label.text = "Hi";
    label.fontSize = 40;
    SceneObject& hidden = root.CreateChild("Hidden");
    hidden.rect = {0, 0, 10, 10};
    hidden.AddComponent<Platform::Image>();
    hidden.SetActive(false);
    SceneObject& list = root.CreateChild("List");
    list.rect = {0, 1000, 1080, 100};
    list.AddComponent<Platform::ScrollView>();
    list.CreateChild("Content").rect = {0, 0, 1080, 300};
    list.Find("Content")->AddComponent<Platform::Image>();

    std::vector<Platform::DrawCommand> commands;
    Platform::BuildDrawList(scene, commands);
    using Kind = Platform::DrawCommand::Kind;
    // The five are the panel's shape, its label's text, a clip push, the content's shape and a
    // clip pop. The canvas has no image and the hidden object is inactive, so they add nothing.
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].kind, Kind::Shape);
    // Scaled about its centre: 400×200 at (100, 100) becomes 200×100 at (200, 150).
    EXPECT_EQ(commands[0].shape.rect, (Platform::Rect{200, 150, 200, 100}));
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(commands[0].shape.top.a, 128);
    EXPECT_EQ(commands[0].shape.fillAmount, 1);
    EXPECT_EQ(commands[1].kind, Kind::Text);
    // The panel's scale reaches the child's text too: 40 × 0.5 = 20.
    EXPECT_EQ(commands[1].text.fontSize, 20);
    EXPECT_EQ(commands[1].text.color.a, 128);
    EXPECT_EQ(commands[2].kind, Kind::PushClip);
    // The clip is the list's own window, 100 high, not the 300 of its content.
    EXPECT_EQ(commands[2].clip, (Platform::Rect{0, 1000, 1080, 100}));
    EXPECT_EQ(commands[3].kind, Kind::Shape);
    // The pop must follow the content, or the clip would stay in force for whatever is drawn next.
    EXPECT_EQ(commands[4].kind, Kind::PopClip);
}

// The player's text size scales every label in the draw list, on top of the
// object's own scale, and marks it grown so the renderer keeps it in its
// rect; a size below the layout's own or not a number is no choice.
TEST_F(Presses, TheTextScaleGrowsLabelsAndRefusesWhatIsNoChoice) {
    SceneObject& panel = root.CreateChild("Panel");
    panel.rect = {0, 0, 400, 200};
    panel.localScale = {0.5f, 0.5f, 1};
    auto& label = panel.AddComponent<Platform::TextLabel>();
    label.text = "Hi";
    label.fontSize = 40;
    const auto drawn = [this] {
        std::vector<Platform::DrawCommand> commands;
        Platform::BuildDrawList(scene, commands);
        return commands.empty() ? Platform::TextCommand{} : commands.back().text;
    };
    EXPECT_EQ(drawn().fontSize, 20);
    EXPECT_FALSE(drawn().grown);
    EXPECT_FALSE(drawn().shrinkToFit);
    struct Row {
        float asked;
        float kept;
    };
    for (const Row row : {Row{1.5f, 1.5f}, Row{1.25f, 1.25f}, Row{0.5f, 1}, Row{9, 2}, Row{0, 1},
                          Row{std::numeric_limits<float>::quiet_NaN(), 1},
                          Row{std::numeric_limits<float>::infinity(), 1}}) {
        runtime.SetTextScale(row.asked);
        EXPECT_FLOAT_EQ(runtime.GetTextScale(), row.kept) << row.asked;
        EXPECT_FLOAT_EQ(drawn().fontSize, 20 * row.kept) << row.asked;
        EXPECT_EQ(drawn().grown, row.kept > 1) << row.asked;
        EXPECT_EQ(drawn().shrinkToFit, row.kept > 1) << row.asked;
    }
}

}  // namespace
