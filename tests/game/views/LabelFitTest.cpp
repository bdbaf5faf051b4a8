// Every label of the play screen stays inside its rect at every text size the
// player can choose: the authored texts as they are, and the labels the game
// writes numbers into with the widest text they can get at every magnitude,
// measured with the game's own font and placed as the renderer places them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/PlayScreenFixture.hpp"
#include "game/comfort/ComfortSettings.hpp"
#include "game/views/NumberForms.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/DrawList.hpp"
#include "platform/sdl/SceneRenderer.hpp"
#include "platform/sdl/TextCache.hpp"

namespace {

using namespace TestSupport;
namespace Idle = Dovrak::IdleGameEngine;
namespace Forms = Brawnex::Scripts::ViewRelated::NumberForms;

// Shrunk below this share of its size, a label no longer reads as the layout means it.
constexpr float kReadableShare = 0.5f;

class LabelFit : public PlayScreenFixture, public ::testing::WithParamInterface<int> {
protected:
    Platform::TextCache fonts{"/usr/share/fonts/truetype/dejavu"};

    float TextScale() const { return static_cast<float>(GetParam()) / 100.0f; }

    // Empty when the label's text, drawn at the chosen text size as the
    // renderer draws it, lies inside its rect (shrunk, for a label that
    // shrinks, to no less than a readable share of the layout's size); else why not.
    std::string Misfit(const Platform::SceneObject& o, const Platform::TextLabel& label) {
        const Platform::Rect r = o.rect;  // its own size, whatever scale it is drawn at
        Platform::TextCommand t;
        t.rect = r;
        t.text = label.text;
        t.fontSize = label.fontSize * TextScale();
        t.color = label.color;
        t.align = label.align;
        t.verticalAlign = label.verticalAlign;
        t.wrap = label.wrap;
        t.bold = label.bold;
        t.grown = TextScale() > 1;
        t.shrinkToFit = label.shrinkToFit || t.grown;
        const Platform::PlacedText placed = Platform::PlaceText(fonts, t, r, 1);
        if (placed.image == nullptr || placed.image->surface == nullptr) {
            return {};
        }
        // The images are read below and dropped at the next label's frame,
        // so thousands of measured numbers do not pile up in the cache.
        fonts.EndFrame();
        const float x = placed.x;
        const float y = placed.y;
        const float w = static_cast<float>(placed.image->width);
        const float h = static_cast<float>(placed.image->height);
        // A line's box carries the font's spacing above and below the letters;
        // that much past the rect draws nothing.
        const float spacing = 0.1f * static_cast<float>(placed.pixelSize);
        const bool inside = x >= r.x - 0.5f && x + w <= r.x + r.width + 0.5f &&
                            y >= r.y - spacing - 0.5f && y + h <= r.y + r.height + spacing + 0.5f;
        const bool vertical = label.verticalAlign == Platform::TextVerticalAlign::Middle;
        // Top or bottom aligned text puts all its spacing on one side.
        const bool insideOneSided = !vertical && w <= r.width + 0.5f && h <= r.height + 2 * spacing;
        const bool readable =
            static_cast<float>(placed.pixelSize) >= kReadableShare * label.fontSize;
        if ((inside || insideOneSided) && readable) {
            return {};
        }
        return "\"" + label.text + "\" is " + std::to_string(placed.image->width) + "x" +
               std::to_string(placed.image->height) + " at " + std::to_string(placed.pixelSize) +
               "px in " + std::to_string(int(r.width)) + "x" + std::to_string(int(r.height)) +
               (label.shrinkToFit ? " (shrinks)" : "");
    }
    // Every label under `o` that is drawn or may be shown.
    void Walk(const Platform::SceneObject& o, const std::string& path,
              const std::function<void(const Platform::SceneObject&, const std::string&)>& visit) {
        visit(o, path);
        for (const auto& child : o.GetChildren()) {
            Walk(*child, path.empty() ? child->name : path + "/" + child->name, visit);
        }
    }
};

TEST_P(LabelFit, EveryAuthoredTextFitsItsRect) {
    ASSERT_TRUE(fonts.HasFonts()) << "fonts-dejavu-core is needed to measure";
    Walk(*runtime->GetScene()->Find("PlayScreen"), "",
         [&](const Platform::SceneObject& o, const std::string& path) {
             if (const auto* label = o.GetComponent<Platform::TextLabel>(); label != nullptr) {
                 EXPECT_EQ(Misfit(o, *label), "") << path;
             }
         });
}

TEST_P(LabelFit, NumberLabelsFitAtEveryMagnitude) {
    ASSERT_TRUE(fonts.HasFonts()) << "fonts-dejavu-core is needed to measure";
    using Form = std::function<std::string(const std::string&)>;
    const Form plain = [](const std::string& n) { return n; };
    const Form perSecond = [](const std::string& n) { return n + " /s"; };
    const Form gain = [](const std::string& n) { return "+" + n + " /s"; };
    std::vector<std::pair<std::string, Form>> amounts = {
        {"Top/Stamina/Value", plain},
        {"Top/Stamina/Rate", perSecond},
        {"Top/Diamonds/Value", [](const std::string& n) { return n + "+"; }},
        {"Upgrades/Stamina/Current", perSecond},
        {"Upgrades/Stamina/Next", gain},
        {"Tappers/Hydration/Tap/Price", plain},
        {"PopUps/Offline/Panel/Earned", plain},
        {"PopUps/TimeTravelFinished/Panel/Earned", plain},
        {"PopUps/TimeTravelOffer/Panel/Earn", plain},
        {"PopUps/WeekClaim/Panel/Stamina/Earned", plain},
    };
    for (const char* exercise :
         {"Treadmill", "CrossTraining", "Cycling", "Skipping", "StairClimbing"}) {
        amounts.emplace_back(std::string("Upgrades/") + exercise + "/Enabled/Cost", plain);
        amounts.emplace_back(std::string("Upgrades/") + exercise + "/Disabled/Cost", plain);
    }
    for (const char* exercise : {"CrossTraining", "Cycling", "Skipping", "StairClimbing"}) {
        amounts.emplace_back(std::string("PopUps/Unlock/Panel/") + exercise + "/Price", plain);
    }
    // The widest short form of each exponent: three nines, two decimals and
    // the suffix ("999.99K" ... "999.99fz"), then the exponent form
    // ("999.99+e483" ... "+e999"). The diamond count and the drink's price sit
    // in small badges and are checked through every suffix only: diamonds are
    // bought by the hundred, and the price follows the stamina table, whose
    // last rows are far below "fz".
    std::vector<std::string> widest;
    for (std::int32_t exp = 0; exp <= 999; ++exp) {
        widest.push_back(Idle::IdleCurrency(9.99994, exp).ToShortString("#.##"));
    }
    constexpr std::size_t kSuffixForms = 483;
    for (const auto& [path, form] : amounts) {
        Platform::SceneObject* o = Object(path);
        ASSERT_NE(o, nullptr) << path;
        auto* label = o->GetComponent<Platform::TextLabel>();
        ASSERT_NE(label, nullptr) << path;
        const bool badge = path == "Top/Diamonds/Value" || path == "Tappers/Hydration/Tap/Price";
        const std::size_t forms = badge ? kSuffixForms : widest.size();
        for (std::size_t i = 0; i < forms; ++i) {
            label->text = form(widest[i]);
            const std::string misfit = Misfit(*o, *label);
            EXPECT_EQ(misfit, "") << path;
            if (!misfit.empty()) {
                break;  // one case a label is enough
            }
        }
    }

    // Plain numbers at the ends of their ranges.
    const std::vector<std::pair<std::string, std::string>> floats = {
        {"Status/Weight/Value", Forms::Hashes(499.99f) + " lbs"},
        {"Status/Hydration/Value", "100%"},
        {"Status/Week/Day", "DAY-9999"},
        {"Upgrades/Stamina/Badge/Level", "999"},
        {"Upgrades/Treadmill/Badge/Level", "999"},
        {"Upgrades/Treadmill/Speed", Forms::Hashes(999.99f) + "m/s"},
        {"Upgrades/Treadmill/Addition", "+" + Forms::TwoDecimals(99.99f) + "m/s"},
        {"Upgrades/Skipping/Speed", Forms::TwoDecimals(99.99f) + " skips/s"},
        {"Upgrades/Skipping/Addition", "+" + Forms::TwoDecimals(99.99f) + " skips/s"},
        {"Upgrades/StairClimbing/Speed", Forms::TwoDecimals(99.99f) + " steps/s"},
        {"Upgrades/StairClimbing/Addition", "+" + Forms::TwoDecimals(99.99f) + " steps/s"},
        {"PopUps/Offline/Panel/Weight/Gained", Forms::ZeroHashes(499.99f) + "lbs"},
    };
    for (const auto& [path, text] : floats) {
        Platform::SceneObject* o = Object(path);
        ASSERT_NE(o, nullptr) << path;
        auto* label = o->GetComponent<Platform::TextLabel>();
        ASSERT_NE(label, nullptr) << path;
        label->text = text;
        EXPECT_EQ(Misfit(*o, *label), "") << path;
    }
}

// Every text size the settings offer, the muscle screen and every pop-up
// included (they are all under the play screen, shown or not).
INSTANTIATE_TEST_SUITE_P(TextSizes, LabelFit,
                         ::testing::ValuesIn(Brawnex::Scripts::Comfort::kTextSizes),
                         [](const auto& row) { return "Percent" + std::to_string(row.param); });

}  // namespace

namespace {

using TextSize = TestSupport::PlayScreenFixture;

// The settings row's choice reaches the drawing: a label with room is drawn
// half as large again (the fit of every label is the table above).
TEST_F(TextSize, TheSettingsChoiceGrowsTheDrawnTextWithinTheRects) {
    Platform::TextCache fonts{"/usr/share/fonts/truetype/dejavu"};
    ASSERT_TRUE(fonts.HasFonts()) << "fonts-dejavu-core is needed to measure";
    const std::string rows = "PopUps/Settings/Panel/Rows/";
    scene.app->Notify(Dovrak::Engine::Core::Notification::CloseAllPopUp);
    ASSERT_TRUE(Press("Top/Settings"));
    Frames(15);
    const auto drawn = [&](const std::string& path) {
        std::vector<Platform::DrawCommand> commands;
        Platform::BuildDrawList(*runtime->GetScene(), commands);
        const Platform::SceneObject* o = Object(path);
        for (const auto& c : commands) {
            if (c.object == o && c.kind == Platform::DrawCommand::Kind::Text) {
                return Platform::PlaceText(fonts, c.text, c.text.rect, 1).pixelSize;
            }
        }
        return 0;
    };
    const std::string roomy = rows + "TextSize/Name";  // "Text size" in a wide rect
    const int roomyAt100 = drawn(roomy);
    ASSERT_GT(roomyAt100, 0);
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(Press(rows + "TextSize/Switch"));
    }
    Frames(1);
    EXPECT_FLOAT_EQ(runtime->GetTextScale(), 1.5f);
    EXPECT_EQ(drawn(roomy), roomyAt100 * 3 / 2);
    // Back to the layout's own size on the third press.
    ASSERT_TRUE(Press(rows + "TextSize/Switch"));
    Frames(1);
    EXPECT_EQ(drawn(roomy), roomyAt100);
}

}  // namespace
