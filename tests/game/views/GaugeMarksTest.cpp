// A gauge's warning and danger read without their colours: each state draws
// a mark of its own (a "!" triangle for warning; a "!!" badge and stripes for
// danger) and a normal gauge draws none, on both games' gauges; the heart-rate
// monitor marks its high beats.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/PlayScreenFixture.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/UpdateScreenElements.hpp"
#include "platform/core/view/DrawList.hpp"

namespace {

using namespace TestSupport;

struct GaugeCase {
    const char* name;
    const char* bar;     // under the play screen
    const char* screen;  // shown for the gauge to be drawn; empty: the play screen itself
};

struct Marks {
    std::set<std::string> texts;  // the texts drawn inside the bar
    int shapes = 0;               // shapes drawn inside the bar, the bar's own fill excluded
};

class GaugeMarks : public PlayScreenFixture, public ::testing::WithParamInterface<GaugeCase> {
protected:
    // What is drawn inside the bar beyond its track and fill.
    Marks Drawn(const Platform::SceneObject& bar) {
        std::vector<Platform::DrawCommand> commands;
        Platform::BuildDrawList(*runtime->GetScene(), commands);
        Marks marks;
        for (const auto& c : commands) {
            const Platform::SceneObject* o = c.object;
            if (o == &bar || (o != nullptr && o->GetParent() == &bar)) {
                continue;  // the track and the fill: the colour alone
            }
            bool inside = false;
            for (const Platform::SceneObject* up = o; up != nullptr; up = up->GetParent()) {
                inside = inside || up == &bar;
            }
            if (!inside) {
                continue;
            }
            if (c.kind == Platform::DrawCommand::Kind::Text) {
                marks.texts.insert(c.text.text);
            } else if (c.kind == Platform::DrawCommand::Kind::Shape) {
                ++marks.shapes;
            }
        }
        return marks;
    }
    // Shows one state's fill as the gauge does: 0 normal, 1 warning, 2 danger.
    void Show(Platform::SceneObject& bar, int state) {
        const char* fills[] = {"Normal", "Warning", "Danger"};
        for (int i = 0; i < 3; ++i) {
            Platform::SceneObject* fill = bar.Find(fills[i]);
            ASSERT_NE(fill, nullptr) << fills[i];
            fill->SetActive(i == state);
        }
    }
};

TEST_P(GaugeMarks, WarningAndDangerEachDrawTheirOwnMarkAndNormalNone) {
    const GaugeCase gauge = GetParam();
    scene.app->Notify(Dovrak::Engine::Core::Notification::CloseAllPopUp);
    Frames(3);
    if (gauge.screen[0] != '\0') {
        Object(gauge.screen)->SetActive(true);
    }
    Platform::SceneObject* bar = Object(gauge.bar);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsActiveInHierarchy());

    Show(*bar, 0);
    const Marks normal = Drawn(*bar);
    EXPECT_TRUE(normal.texts.empty());
    EXPECT_EQ(normal.shapes, 0);

    Show(*bar, 1);
    const Marks warning = Drawn(*bar);
    EXPECT_EQ(warning.texts, std::set<std::string>{"!"});
    EXPECT_GE(warning.shapes, 1);  // the triangle

    Show(*bar, 2);
    const Marks danger = Drawn(*bar);
    EXPECT_EQ(danger.texts, std::set<std::string>{"!!"});
    EXPECT_GE(danger.shapes, 3);  // the badge and its stripes
}

INSTANTIATE_TEST_SUITE_P(Gauges, GaugeMarks,
                         ::testing::Values(GaugeCase{"Water", "Status/Hydration/Bar", ""},
                                           GaugeCase{"MuscleEnergy",
                                                     "MuscleScreen/Screen/Status/Energy/Bar",
                                                     "MuscleScreen/Screen"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The water gauge's own thresholds bring the marks, frame by frame.
TEST_F(PlayScreenFixture, TheWaterGaugeShowsItsWarningMarkWhenLowAndItsDangerMarkWhenLower) {
    scene.app->Notify(Dovrak::Engine::Core::Notification::CloseAllPopUp);
    const auto shown = [this](const std::string& path) {
        const Platform::SceneObject* o = Object(path);
        return o != nullptr && o->IsActiveInHierarchy();
    };
    Current().hydrationValue = 80;
    scene.app->GetUiElements()->screenElementsUpdater->SetDehydration();
    Frames(1);
    EXPECT_FALSE(shown("Status/Hydration/Bar/Warning/Mark"));
    EXPECT_FALSE(shown("Status/Hydration/Bar/Danger/Mark"));
    Current().hydrationValue = 30;
    scene.app->GetUiElements()->screenElementsUpdater->SetDehydration();
    Frames(1);
    EXPECT_TRUE(shown("Status/Hydration/Bar/Warning/Mark"));
    EXPECT_FALSE(shown("Status/Hydration/Bar/Danger/Mark"));
    Current().hydrationValue = 10;
    scene.app->GetUiElements()->screenElementsUpdater->SetDehydration();
    Frames(1);
    EXPECT_FALSE(shown("Status/Hydration/Bar/Warning/Mark"));
    EXPECT_TRUE(shown("Status/Hydration/Bar/Danger/Mark"));
    EXPECT_TRUE(shown("Status/Hydration/Bar/Danger/Stripes"));
}

// The heart-rate monitor's high beats read without their red: each carries a
// "!" beside its peak; the mid and low beats carry none.
TEST_F(PlayScreenFixture, OnlyTheHighHeartBeatsCarryAMark) {
    const auto marks = [this](const std::string& group) {
        int marked = 0;
        const Platform::SceneObject* templates = Object("Gym/Heartbeat/Templates/" + group);
        EXPECT_NE(templates, nullptr) << group;
        if (templates == nullptr) {
            return -1;
        }
        for (const auto& beat : templates->GetChildren()) {
            const Platform::SceneObject* mark = beat->Find("Mark");
            const auto* label =
                mark == nullptr ? nullptr : mark->GetComponent<Platform::TextLabel>();
            marked += label != nullptr && label->text == "!" ? 1 : 0;
        }
        return marked;
    };
    EXPECT_EQ(marks("High"),
              static_cast<int>(Object("Gym/Heartbeat/Templates/High")->GetChildren().size()));
    EXPECT_GT(marks("High"), 0);
    EXPECT_EQ(marks("Mid"), 0);
    EXPECT_EQ(marks("Low"), 0);
}

}  // namespace
