// `brawnex-cli screenshot --all`: the fixture table's scripts are sound, and
// the pictures show their panels over the play screen.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "apps/cli/ScreenFixtures.hpp"
#include "apps/cli/ScreenGallery.hpp"
#include "apps/cli/Script.hpp"
#include "game/data/TuningLoader.hpp"
#include "platform/core/Storage.hpp"
#include "support/PngPicture.hpp"
#include "support/TempFolder.hpp"

namespace {

using Brawnex::Cli::ScreenFixture;

// Checks the table of screen fixtures, then the pictures the gallery draws from it. The table test
// only parses scripts and looks for layout files, so it finds a bad row without drawing. The
// gallery tests draw small pictures into a scratch folder, load them back and measure how much of
// a panel's box differs from the bare play screen. A wrong screen name must end the run before the
// first picture is written.
TEST(ScreenFixturesTest, EveryRowPlaysAScriptThatParsesBeforeItsPicture) {
    std::set<std::string_view> names;
    for (const ScreenFixture& row : Brawnex::Cli::ScreenFixtures()) {
        SCOPED_TRACE(std::string(row.name));
        // The name is also the picture's file name, so a second row of that name would write over
        // the first one's picture.
        EXPECT_TRUE(names.insert(row.name).second) << "two rows share a name";
        EXPECT_FALSE(row.title.empty());
        // The two scripts are joined with nothing between them, so a prefix that isn't empty must
        // end its own last line.
        const auto actions = Brawnex::Cli::ParseScript(
            std::string(Brawnex::Cli::PrefixScript(row.prefix)) + std::string(row.script));
        ASSERT_TRUE(actions) << actions.error().Text();
        // An action after the picture would never be seen in it.
        if (!actions->empty()) {
            // The parser sorts by time, so the last action is the latest. One at the very second
            // of the picture is still allowed.
            EXPECT_LE(actions->back().at, row.seconds);
        }
        if (!row.layout.empty()) {
            EXPECT_TRUE(std::filesystem::exists(Brawnex::Scripts::Data::DefaultAssetsFolder() /
                                                "ui" / std::string(row.layout)));
        }
    }
}

using TestSupport::Picture;

Picture Load(const std::filesystem::path& file) {
    return TestSupport::LoadPicture(file);
}

// The share of pixels of the box (fractions of the picture) that differ
// clearly between the two pictures.
double ChangedShare(const SDL_Surface& a, const SDL_Surface& b, double x0, double y0, double x1,
                    double y1) {
    // Both pictures must have the same size and four bytes per pixel, as the bounds come from the
    // first alone. Fractions are cut to whole pixels and the far edge is left out: on 216 by 384,
    // the box 0.1, 0.2, 0.9, 0.8 covers columns 21 to 193 and rows 76 to 306, which is 173 * 231 =
    // 39963 pixels.
    int changed = 0;
    int total = 0;
    for (int y = static_cast<int>(y0 * a.h); y < static_cast<int>(y1 * a.h); ++y) {
        // Rows are found by pitch, since a surface may pad them beyond four bytes per pixel.
        const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = static_cast<int>(x0 * a.w); x < static_cast<int>(x1 * a.w); ++x) {
            int diff = 0;
            // Only the three colour channels count; alpha is left out.
            for (int c = 0; c < 3; ++c) {
                diff += std::abs(rowA[x * 4 + c] - rowB[x * 4 + c]);
            }
            // The channel differences are added up: 8 in each makes 24 and doesn't count, 9, 8 and
            // 8 make 25 and do.
            changed += diff > 24 ? 1 : 0;
            ++total;
        }
    }
    // A box too small to hold a pixel counts as unchanged, which avoids dividing by zero.
    return total == 0 ? 0 : static_cast<double>(changed) / total;
}

class ScreenGalleryTest : public ::testing::Test {
protected:
    void SetUp() override { dir = TestSupport::MakeTestFolder("cli-gallery"); }
    void TearDown() override { TestSupport::RemoveTestFolder(dir); }

    std::filesystem::path dir;
    std::ostringstream out, err;
};

TEST_F(ScreenGalleryTest, PanelsDifferFromThePlayScreenWhereTheyLie) {
    struct Case {
        const char* name;
        double x0, y0, x1, y1;  // where the panel lies
    };
    const Case cases[] = {
        {"trainer", 0.1, 0.05, 0.9, 0.9},      {"store", 0.1, 0.2, 0.9, 0.8},
        {"settings", 0.15, 0.35, 0.85, 0.65},  {"consent_gdpr", 0.1, 0.2, 0.9, 0.8},
        {"muscle_screen", 0.0, 0.1, 1.0, 0.9},
    };
    Brawnex::Cli::ScreenGalleryOptions options;
    options.outDir = dir / "screens";
    options.width = 216;
    options.height = 384;
    // The bare play screen is drawn in the same run, as the picture all the panels are measured
    // against.
    options.only.push_back("play");
    for (const Case& c : cases) {
        options.only.push_back(c.name);
    }
    ASSERT_EQ(Brawnex::Cli::RunScreenGallery(options, out, err), 0) << err.str();

    const auto index = Platform::Storage::ReadAllText(options.outDir / "index.md");
    ASSERT_TRUE(index);
    // The heading and link text use the row's title, the file its name.
    EXPECT_NE(index->find("## Store\n\n![Store](store.png)"), std::string::npos) << *index;

    const Picture play = Load(options.outDir / "play.png");
    ASSERT_TRUE(play) << IMG_GetError();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture shot = Load(options.outDir / (std::string(c.name) + ".png"));
        ASSERT_TRUE(shot) << IMG_GetError();
        ASSERT_EQ(shot->w, play->w);
        // For the store's box of 39963 pixels this asks for at least 11989 changed ones.
        EXPECT_GT(ChangedShare(*shot, *play, c.x0, c.y0, c.x1, c.y1), 0.3);
    }
    // The bare play screen against itself: the measure is not always high.
    EXPECT_EQ(ChangedShare(*play, *play, 0, 0, 1, 1), 0);
}

TEST_F(ScreenGalleryTest, AnUnknownScreenIsRefusedBeforeAnythingIsDrawn) {
    Brawnex::Cli::ScreenGalleryOptions options;
    options.outDir = dir / "screens";
    // The good name stands first, so a gallery that checked names only as it drew would already
    // have left play.png behind.
    options.only = {"play", "no_such_screen"};
    EXPECT_EQ(Brawnex::Cli::RunScreenGallery(options, out, err), 2);
    EXPECT_NE(err.str().find("no_such_screen"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(options.outDir / "play.png"));
}

}  // namespace
