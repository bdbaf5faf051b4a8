// Mouse and finger on the canvas: taps click on release over the same
// button, drags scroll and click nothing, the wheel scrolls what is under it.
#include <gtest/gtest.h>

#include "platform/core/Button.hpp"
#include "platform/core/TestComponents.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/core/view/ScrollView.hpp"
#include "platform/sdl/PointerInput.hpp"

namespace {

using namespace TestSupport;
using Platform::SceneObject;

class Pointer : public SceneFixture {
protected:
    Pointer() {
        scene.Activate();
        SceneObject& list = scene.CreateObject("List");
        list.rect = {0, 0, 1080, 1000};
        list.AddComponent<Platform::Image>();
        scroll = &list.AddComponent<Platform::ScrollView>();
        SceneObject& content = list.CreateChild("Content");
        content.rect = {0, 0, 1080, 3000};
        for (int i = 0; i < 2; ++i) {
            SceneObject& row = content.CreateChild("Row" + std::to_string(i));
            row.rect = {0, static_cast<float>(i) * 200, 1080, 200};
            row.AddComponent<Platform::Image>();
            row.AddComponent<Platform::Button>()
                .AddListener([this, i] { clicks.push_back("Row" + std::to_string(i)); })
                .Release();
        }
    }
    Platform::PointerInput input;
    Platform::ScrollView* scroll = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(Pointer, ATapClicksOnReleaseOverTheButtonItPressed) {
    input.Down(scene, {500, 100});
    EXPECT_TRUE(clicks.empty());  // nothing yet: a press may still become a drag
    input.Move({510, 110});       // a wobble within the slop
    EXPECT_TRUE(input.Up(scene, {510, 110}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Row0"});
    // Pressed on one row, lifted on the next, within the slop: no click.
    input.Down(scene, {500, 190});
    EXPECT_FALSE(input.Up(scene, {500, 210}));
    EXPECT_FALSE(input.Up(scene, {500, 210}));  // a release without a press
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Pointer, ADragScrollsTheListAndClicksNothing) {
    input.Down(scene, {500, 300});
    input.Move({500, 250});
    input.Move({500, 100});
    EXPECT_TRUE(input.IsDragging());
    EXPECT_EQ(scroll->GetOffset().y, 200);
    EXPECT_FALSE(input.Up(scene, {500, 100}));
    EXPECT_TRUE(clicks.empty());
    input.Wheel(scene, {500, 500}, -2);  // wheel towards the user scrolls down
    EXPECT_EQ(scroll->GetOffset().y, 440);
    input.Wheel(scene, {500, 1500}, -2);  // not over the list
    EXPECT_EQ(scroll->GetOffset().y, 440);
}

}  // namespace

namespace {

using namespace TestSupport;
using Platform::SceneObject;

// The back key clicks only a backdrop: a button over the whole canvas.
TEST_F(SceneFixture, TheBackKeyClicksTheBackdropOnTopAndNothingElse) {
    scene.Activate();
    std::vector<std::string> clicks;
    SceneObject& corner = scene.CreateObject("CornerButton");
    corner.rect = {0, 0, 200, 200};
    corner.AddComponent<Platform::Image>();
    corner.AddComponent<Platform::Button>()
        .AddListener([&] { clicks.push_back("corner"); })
        .Release();
    Platform::PointerInput input;
    EXPECT_FALSE(input.Back(scene)) << "a button in the corner is not a backdrop";
    EXPECT_TRUE(clicks.empty());

    SceneObject& popUp = scene.CreateObject("PopUp");
    popUp.rect = {0, 0, 1080, 1920};
    SceneObject& dim = popUp.CreateChild("Dim");
    dim.rect = {0, 0, 1080, 1920};
    dim.AddComponent<Platform::Image>();
    dim.AddComponent<Platform::Button>()
        .AddListener([&] {
            clicks.push_back("dim");
            popUp.SetActive(false);
        })
        .Release();
    SceneObject& panel = popUp.CreateChild("Panel");
    panel.rect = {100, 500, 880, 800};
    panel.AddComponent<Platform::Image>();
    EXPECT_TRUE(input.Back(scene));
    EXPECT_EQ(clicks, std::vector<std::string>{"dim"});
    EXPECT_FALSE(input.Back(scene)) << "closed, the corner button is on top again";
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace

namespace {

TEST_F(Pointer, APressedButtonSinksUntilLetGoAndADragLiftsIt) {
    SceneObject& row = *scene.Find("List/Content/Row0");
    input.Down(scene, {500, 100});
    EXPECT_FLOAT_EQ(row.localScale.x, Platform::PointerInput::kPressedScale);
    EXPECT_TRUE(input.Up(scene, {500, 100}));
    EXPECT_FLOAT_EQ(row.localScale.x, 1);
    input.Down(scene, {500, 100});
    input.Move({500, 300});
    EXPECT_FLOAT_EQ(row.localScale.x, 1) << "dragging the list is no press";
    input.Up(scene, {500, 300});
    EXPECT_FLOAT_EQ(row.localScale.x, 1);
}

}  // namespace

namespace {

// A hold is told to the button it went down on, and its end wherever the
// finger lifts: on the button, elsewhere, or after a drag.
struct HoldCase {
    const char* name;
    float liftX, liftY;
    float dragToY;  // a move before the lift; 0: none
};
class PointerHold : public Pointer, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(PointerHold, TheButtonHearsTheFingerGoDownAndComeUp) {
    const HoldCase& c = GetParam();
    auto* button = scene.Find("List/Content/Row0")->GetComponent<Platform::Button>();
    std::vector<bool> holds;
    button->onHold = [&holds](bool held) { holds.push_back(held); };
    input.Down(scene, {500, 100});
    EXPECT_TRUE(button->IsHeld());
    if (c.dragToY != 0) {
        input.Move({500, c.dragToY});
    }
    input.Up(scene, {c.liftX, c.liftY});
    EXPECT_FALSE(button->IsHeld());
    EXPECT_EQ(holds, (std::vector<bool>{true, false}));
}

INSTANTIATE_TEST_SUITE_P(Rows, PointerHold,
                         ::testing::Values(HoldCase{"OnIt", 500, 100, 0},
                                           HoldCase{"Elsewhere", 500, 900, 0},
                                           HoldCase{"AfterADrag", 500, 20, 20}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
