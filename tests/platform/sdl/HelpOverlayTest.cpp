// The help overlay: hidden until asked for, then every key in order, its
// own included, each row on the panel and the panel on the canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/DrawList.hpp"
#include "platform/sdl/HelpOverlay.hpp"

namespace {

// A missing object or label gives a text with the path in it instead of a null pointer, so the
// comparison fails with a message that tells where to look.
std::string Text(const Platform::Scene& scene, const std::string& path) {
    const Platform::SceneObject* o = scene.Find(path);
    const auto* label = o == nullptr ? nullptr : o->GetComponent<Platform::TextLabel>();
    return label == nullptr ? "<none at " + path + ">" : label->text;
}

// Touching edges count as inside, so a rect lies inside itself. Both rects must be in the same
// coordinates, which is why the callers use CanvasRectOf.
bool Inside(const Platform::Rect& inner, const Platform::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

TEST(HelpOverlay, ListsTheGamesKeysThenTheWindowsOnThePanelAndTogglesOpen) {
    Platform::Runtime runtime;
    const std::vector<Platform::HelpRow> game{{"space", "taps"}, {"Esc", "closes"}};
    Platform::HelpOverlay help(runtime, game);
    const Platform::Scene& scene = help.GetScene();
    std::vector<Platform::DrawCommand> commands;
    // The same vector is used for all three calls and never cleared here. The last check, empty
    // again after closing, holds only because BuildDrawList replaces what the vector held.
    BuildDrawList(scene, commands);
    EXPECT_TRUE(commands.empty());  // closed: nothing drawn
    EXPECT_FALSE(help.IsOpen());

    help.Toggle();
    ASSERT_TRUE(help.IsOpen());
    BuildDrawList(scene, commands);
    EXPECT_FALSE(commands.empty());
    // The expected number comes from both sources, so a new window key does not break the test. It
    // is asserted before any row is read by index.
    const std::size_t count = game.size() + Platform::WindowHelpRows().size();
    ASSERT_EQ(help.Rows().size(), count);
    EXPECT_EQ(Text(scene, "Help/Panel/Title"), Platform::HelpOverlay::kTitle);
    const Platform::SceneObject* panel = scene.Find("Help/Panel");
    ASSERT_NE(panel, nullptr);
    const Platform::Rect panelRect = Platform::CanvasRectOf(*panel);
    EXPECT_TRUE(Inside(panelRect, {0, 0, Platform::kCanvasWidth, Platform::kCanvasHeight}));
    for (std::size_t i = 0; i < count; ++i) {
        // Rows are named by their index from 0: Row0 holds "space", and Row2 is the first of the
        // window's own.
        const std::string row = "Help/Panel/Row" + std::to_string(i);
        EXPECT_EQ(Text(scene, row + "/Key"), help.Rows()[i].key);
        EXPECT_EQ(Text(scene, row + "/Meaning"), help.Rows()[i].meaning);
        const Platform::SceneObject* o = scene.Find(row);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(Inside(Platform::CanvasRectOf(*o), panelRect)) << row;
    }
    // First and last row together pin the order: the game's keys lead, the window's close the
    // list.
    EXPECT_EQ(help.Rows()[0].key, "space");
    EXPECT_EQ(help.Rows()[count - 1].key, Platform::WindowHelpRows().back().key);

    help.Toggle();
    EXPECT_FALSE(help.IsOpen());
    BuildDrawList(scene, commands);
    EXPECT_TRUE(commands.empty());
}

}  // namespace
