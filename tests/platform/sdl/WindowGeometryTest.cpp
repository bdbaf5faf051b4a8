// The window's remembered place: stored and read back, broken values logged
// and ignored one by one, and a place off every display moved back onto one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/core/Preferences.hpp"
#include "platform/sdl/WindowGeometry.hpp"
#include "support/TempFolder.hpp"

namespace {

using Platform::DisplayBounds;
using Platform::Preferences;
using Platform::WindowGeometry;
namespace Keys = Platform::WindowPrefs;

// Checks how the window's place is saved, loaded and fitted to the displays. Saving and loading go
// through Preferences, with these defaults standing in for a size that is absent or unusable;
// fitting is tested apart, on plain values. The position is optional and counts only when both x
// and y are there; without it the window is centred, as it is here.
WindowGeometry Defaults() {
    WindowGeometry g;
    g.width = 540;
    g.height = 960;
    return g;
}

TEST(WindowGeometry, ARoundTripThroughTheFileGivesBackWhatWasStored) {
    const auto folder = TestSupport::MakeTestFolder("window-geometry");
    const auto file = folder / "preferences.json";
    WindowGeometry stored;
    stored.x = -300;  // a display left of the main one
    stored.y = 40;
    stored.width = 700;
    stored.height = 1200;
    stored.fullscreen = true;
    {
        // The block ends this object before the file is opened again, so the values compared below
        // come from the file and not from memory.
        Preferences prefs(file);
        Platform::SaveWindowGeometry(prefs, stored);
    }
    const Preferences again(file);
    EXPECT_EQ(Platform::LoadWindowGeometry(again, Defaults()), stored);
    // Centred (no position) is stored as no position, not as the old one.
    WindowGeometry centred = stored;
    // The file still holds -300 and 40 from the first save, so saving a centred window must clear
    // them or they would come back on loading.
    centred.x.reset();
    centred.y.reset();
    {
        Preferences prefs(file);
        Platform::SaveWindowGeometry(prefs, centred);
    }
    EXPECT_EQ(Platform::LoadWindowGeometry(Preferences(file), Defaults()), centred);
    TestSupport::RemoveTestFolder(folder);
}

// spoil damages an otherwise intact set of preferences, expected is what loading must still give,
// and warnings is the exact number of log lines at that level.
struct BrokenRow {
    const char* name;
    std::function<void(Preferences&)> spoil;
    WindowGeometry expected;
    int warnings;
};

// Starts from the same values the test below stores, so a row states just what differs after
// loading. The two sets must be changed together.
WindowGeometry With(std::function<void(WindowGeometry&)> change) {
    WindowGeometry g;
    g.x = 100;
    g.y = 50;
    g.width = 600;
    g.height = 1000;
    change(g);
    return g;
}

class BrokenValue : public ::testing::TestWithParam<BrokenRow> {};

TEST_P(BrokenValue, IsLoggedAndTheRestIsKept) {
    const BrokenRow& row = GetParam();
    Preferences prefs;  // in memory
    prefs.SetInt(Keys::kX, 100);
    prefs.SetInt(Keys::kY, 50);
    prefs.SetInt(Keys::kWidth, 600);
    prefs.SetInt(Keys::kHeight, 1000);
    prefs.SetInt(Keys::kFullscreen, 0);
    row.spoil(prefs);
    std::vector<std::string> logged;
    WindowGeometry loaded;
    {
        // Log lines are collected only while the sink lives, so the load has to happen inside this
        // block.
        const Platform::ScopedLogSink sink(
            [&logged](Platform::LogLevel level, std::string_view message) {
                // Other levels are left out of the count, so extra information in the log does not
                // break a row.
                if (level == Platform::LogLevel::Warning) {
                    logged.emplace_back(message);
                }
            });
        loaded = Platform::LoadWindowGeometry(prefs, Defaults());
    }
    EXPECT_EQ(loaded, row.expected);
    EXPECT_EQ(static_cast<int>(logged.size()), row.warnings);
}

// A bad size falls back to its default by itself: a broken width gives 540 and leaves the height
// at 1000. A fraction such as 600.5 is refused, not rounded. A missing key is no fault, so
// YMissing warns once, for the lone x, while XFarAway warns twice, for the value and for the y
// left alone. NothingStored warns about nothing.
INSTANTIATE_TEST_SUITE_P(
    Preferences, BrokenValue,
    ::testing::Values(
        BrokenRow{"Intact", [](Preferences&) {}, With([](WindowGeometry&) {}), 0},
        BrokenRow{"WidthAText", [](Preferences& p) { p.SetString(Keys::kWidth, "wide"); },
                  With([](WindowGeometry& g) { g.width = 540; }), 1},
        BrokenRow{"HeightTooSmall", [](Preferences& p) { p.SetInt(Keys::kHeight, 10); },
                  With([](WindowGeometry& g) { g.height = 960; }), 1},
        BrokenRow{"WidthHuge", [](Preferences& p) { p.SetInt(Keys::kWidth, 2000000000); },
                  With([](WindowGeometry& g) { g.width = 540; }), 1},
        BrokenRow{"WidthAFraction", [](Preferences& p) { p.SetFloat(Keys::kWidth, 600.5f); },
                  With([](WindowGeometry& g) { g.width = 540; }), 1},
        BrokenRow{"FullScreenTwo", [](Preferences& p) { p.SetInt(Keys::kFullscreen, 2); },
                  With([](WindowGeometry&) {}), 1},
        // Half a position is no position: centred, once logged for the broken half and
        // once for the lone one.
        BrokenRow{"XAText", [](Preferences& p) { p.SetString(Keys::kX, "left"); },
                  With([](WindowGeometry& g) { g.x.reset(), g.y.reset(); }), 2},
        BrokenRow{"YMissing", [](Preferences& p) { p.DeleteKey(Keys::kY); },
                  With([](WindowGeometry& g) { g.x.reset(), g.y.reset(); }), 1},
        BrokenRow{"XFarAway", [](Preferences& p) { p.SetInt(Keys::kX, -900000); },
                  With([](WindowGeometry& g) { g.x.reset(), g.y.reset(); }), 2},
        BrokenRow{"NothingStored", [](Preferences& p) { p.DeleteAll(); }, Defaults(), 0}),
    [](const auto& p) { return std::string(p.param.name); });

struct FitRow {
    const char* name;
    WindowGeometry in;
    std::vector<DisplayBounds> displays;
    WindowGeometry out;
};

// Passing nullopt for both coordinates makes a centred window; fullscreen keeps its default.
WindowGeometry At(std::optional<int> x, std::optional<int> y, int w, int h) {
    WindowGeometry g;
    g.x = x;
    g.y = y;
    g.width = w;
    g.height = h;
    return g;
}

class Fit : public ::testing::TestWithParam<FitRow> {};

// The whole geometry is compared, so a row also fails if fitting touches a value it should have
// left alone.
TEST_P(Fit, KeepsTheWindowGrabbableOnADisplay) {
    const FitRow& row = GetParam();
    EXPECT_EQ(Platform::FitToDisplays(row.in, row.displays), row.out);
}

const std::vector<DisplayBounds> kOne{{0, 0, 1920, 1080}};
// The second display stands to the right and begins 200 pixels higher, so a negative y is a valid
// place on it.
const std::vector<DisplayBounds> kTwo{{0, 0, 1920, 1080}, {1920, -200, 1080, 1920}};

// At least 64 pixels must stay on a display: on the right x stops at 1920 - 64 = 1856, on the left
// at -540 + 64 = -476, and below y stops at 1080 - 64 = 1016. The top is stricter, with y never
// above the display's edge. Once the second display is gone, (2000, -100) is pulled in on both
// axes to (1856, 0). With no displays known there is nothing to fit to, and the place stays as it
// was.
INSTANTIATE_TEST_SUITE_P(
    Displays, Fit,
    ::testing::Values(
        FitRow{"Inside", At(100, 50, 540, 960), kOne, At(100, 50, 540, 960)},
        FitRow{"Centred", At(std::nullopt, std::nullopt, 540, 960), kOne,
               At(std::nullopt, std::nullopt, 540, 960)},
        FitRow{"OffToTheRight", At(5000, 50, 540, 960), kOne, At(1920 - 64, 50, 540, 960)},
        FitRow{"OffToTheLeft", At(-5000, 50, 540, 960), kOne, At(-540 + 64, 50, 540, 960)},
        FitRow{"AboveTheTop", At(100, -400, 540, 960), kOne, At(100, 0, 540, 960)},
        FitRow{"BelowTheBottom", At(100, 3000, 540, 960), kOne, At(100, 1080 - 64, 540, 960)},
        FitRow{"TallerThanEveryDisplay", At(100, 0, 540, 4000), kOne, At(100, 0, 540, 1080)},
        FitRow{"OnTheSecondDisplay", At(2000, -100, 540, 960), kTwo, At(2000, -100, 540, 960)},
        FitRow{"TheSecondDisplayUnplugged", At(2000, -100, 540, 960), kOne,
               At(1920 - 64, 0, 540, 960)},
        FitRow{"NoDisplaysKnown", At(9000, 9000, 540, 960), {}, At(9000, 9000, 540, 960)}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
