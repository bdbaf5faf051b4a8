// Every pop-up of the gallery differs from the bare screen beneath it where
// its panel lies, the panel's rect taken from the layout that draws it: a
// fixture whose pop-up never opens (a renamed notification, a view left
// unbound) would give a picture of the bare screen.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/cli/ScreenGallery.hpp"
#include "game/data/TuningLoader.hpp"
#include "platform/core/Storage.hpp"
#include "support/PngPicture.hpp"
#include "support/TempFolder.hpp"

namespace {

// Renders the bare screens and the pop-ups in one gallery run, then compares each pop-up's picture
// with the bare screen under it, inside the pop-up's panel only. Rows ties a picture to its bare
// screen and to the panel's place in a layout file, LayoutRect turns that place into a rect on the
// 1080 by 1920 canvas, and ChangedShare scales the rect to the picture and counts the changed
// pixels. A picture is finally compared with itself, to show that the measure can also give zero.
constexpr int kWidth = 216;  // a fifth of the canvas each way
constexpr int kHeight = 384;

using TestSupport::Picture;

Picture Load(const std::filesystem::path& file) {
    return TestSupport::LoadPicture(file);
}

struct Box {
    double x = 0, y = 0, width = 0, height = 0;  // canvas pixels
};

// The canvas rect of the object at `path` (names from the layout's root
// down) in a layout file of the assets' ui/: the sum of the rects on the way.
std::optional<Box> LayoutRect(const std::string& file, const std::vector<std::string>& path) {
    const auto text =
        Platform::Storage::ReadAllText(Brawnex::Scripts::Data::DefaultAssetsFolder() / "ui" / file);
    if (!text) {
        return std::nullopt;
    }
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    const nlohmann::json* node = &root;
    Box box;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The first name must be that of the root itself; each later one is looked up among the
        // children of the node reached so far.
        if (i > 0) {
            const nlohmann::json* next = nullptr;
            const auto children = node->find("children");
            // A node without "children", or with something other than an array there, leaves
            // `next` null and ends the walk with no rect.
            if (children != node->end() && children->is_array()) {
                for (const nlohmann::json& child : *children) {
                    if (child.value("name", "") == path[i]) {
                        // The first child of that name wins if siblings share it.
                        next = &child;
                        break;
                    }
                }
            }
            if (next == nullptr) {
                return std::nullopt;
            }
            // This points into `root`, which therefore has to live until the walk is over.
            node = next;
        } else if (node->value("name", "") != path[0]) {
            return std::nullopt;
        }
        // A node without a rect counts as all zeros: on the way it shifts nothing, and as the last
        // one it gives an empty box.
        const nlohmann::json rect = node->value("rect", nlohmann::json::array({0, 0, 0, 0}));
        // Positions are relative to the parent and add up, while the size is overwritten at each
        // step so that the last node's remains. A parent at 40,100 and a child at 10,20 give
        // 50,120 with the child's width and height.
        box.x += rect.at(0).get<double>();
        box.y += rect.at(1).get<double>();
        box.width = rect.at(2).get<double>();
        box.height = rect.at(3).get<double>();
    }
    return box;
}

// The share of the box's pixels that differ clearly between the pictures.
double ChangedShare(const SDL_Surface& a, const SDL_Surface& b, const Box& box) {
    // One factor serves both directions because the picture keeps the canvas's proportions: 216 /
    // 1080 = 0.2, and 384 / 1920 is the same.
    const double scale = static_cast<double>(a.w) / 1080;
    int changed = 0;
    int total = 0;
    // Edges are cut down to whole pixels: y 103 with height 200 covers rows 20 to 59. Nothing is
    // clamped here, so the box must lie inside both pictures, and these must be of the same size.
    for (int y = static_cast<int>(box.y * scale);
         y < static_cast<int>((box.y + box.height) * scale); ++y) {
        // `pitch` is the length of a row in bytes and may be more than four times the width, so
        // rows are stepped by it.
        const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = static_cast<int>(box.x * scale);
             x < static_cast<int>((box.x + box.width) * scale); ++x) {
            int diff = 0;
            for (int c = 0; c < 3; ++c) {
                // Pixels are four bytes apart; the first three channels are summed and the fourth
                // is left out.
                diff += std::abs(rowA[x * 4 + c] - rowB[x * 4 + c]);
            }
            // The three differences must add up to more than 24: 8 in every channel is still taken
            // as equal, 9 in every channel (27) as changed.
            changed += diff > 24 ? 1 : 0;
            ++total;
        }
    }
    // An empty box gives 0 instead of dividing by zero, so it fails the test's lower limit rather
    // than passing unseen.
    return total == 0 ? 0 : static_cast<double>(changed) / total;
}

// One pop-up to check. `name` and `under` are both gallery row names and the stems of the PNG
// files, and `panel` is the path LayoutRect walks in `layout`, beginning with the root's own name.
struct Row {
    const char* name;
    const char* under;  // the bare screen's row
    const char* layout;
    std::vector<std::string> panel;
};

// The layout is the one that holds the panel, not necessarily that of the screen beneath:
// "body_score" is shown over the play screen but lies in the muscle screen's layout, and
// "muscle_trainer" is the other way round.
std::vector<Row> Rows() {
    const auto popUp = [](const char* name) {
        return std::vector<std::string>{"PlayScreen", "PopUps", name, "Panel"};
    };
    const auto muscle = [](const char* name) {
        return std::vector<std::string>{"MuscleScreen", "PopUps", name, "Panel"};
    };
    const auto note = [](const char* name) {
        return std::vector<std::string>{"StoreLayout", "StoreNotes", name, "Panel"};
    };
    const char* play = "play_screen.json";
    const char* gym = "muscle_screen.json";
    const char* store = "store.json";
    return {
        {"daily_rewards", "play", play, popUp("DailyRewards")},
        {"not_enough", "play", play, popUp("NotEnoughStamina")},
        {"trainer", "play", play, popUp("Clients")},
        {"music", "play", play, popUp("Music")},
        {"accessories", "play", play, popUp("Accessories")},
        {"body_score", "play", gym, muscle("BodyScoreCardio")},
        {"store", "play", store, {"StoreLayout", "Store", "Panel"}},
        {"settings", "play", play, popUp("Settings")},
        {"cool_down", "play", play, popUp("CoolDown")},
        {"time_travel", "play", play, popUp("TimeTravelOffer")},
        {"time_travelling", "play", play, popUp("TimeMachine")},
        {"rate_us", "play", play, popUp("RateUs")},
        {"no_ads", "play", play, popUp("NoAds")},
        {"collect_previous_day", "play", play, popUp("CollectPreviousDay")},
        {"muscle_training", "play", gym, muscle("MuscleOffer")},
        {"diamonds_added", "play", play, popUp("DiamondsAdded")},
        {"trivia_max", "play", play, popUp("TriviaMax")},
        {"sure", "play", gym, muscle("Sure")},
        {"week_completed", "play", play, popUp("WeekClaim")},
        {"offline_return", "play", play, popUp("Offline")},
        {"floating_offer", "play", play, popUp("RRV")},
        {"trivia_question", "play", play, popUp("TriviaQuestion")},
        {"trivia_won", "play", play, popUp("TriviaWon")},
        {"not_enough_diamonds", "play", play, popUp("NotEnoughDiamonds")},
        {"ads_removed", "play", store, note("AdsRemoved")},
        {"purchase_failed", "play", store, note("PurchaseFailed")},
        {"permanent_hydration", "play", store, note("PerpetualHydration")},
        {"deal_purchased", "play", store, note("DealPurchased")},
        {"no_weight_gained", "play", store, note("NoWeightGained")},
        {"muscle_trainer", "muscle_screen", play, popUp("Clients")},
        {"muscle_music", "muscle_screen", play, popUp("Music")},
        {"muscle_body_score", "muscle_screen", gym, muscle("BodyScore")},
        {"muscle_daily_rewards", "muscle_screen", play, popUp("DailyRewards")},
        {"muscle_accessories", "muscle_screen", play, popUp("Accessories")},
    };
}

TEST(GalleryPanelsTest, EveryPopUpDiffersFromTheBareScreenWhereItsLayoutPutsItsPanel) {
    const std::filesystem::path dir = TestSupport::MakeTestFolder("cli-gallery-panels");
    Brawnex::Cli::ScreenGalleryOptions options;
    options.outDir = dir / "screens";
    options.width = kWidth;
    options.height = kHeight;
    // Every `under` of the rows has to be listed here, or its picture would be missing from the
    // output folder.
    options.only = {"play", "muscle_screen"};
    for (const Row& row : Rows()) {
        options.only.push_back(row.name);
    }
    std::ostringstream out, err;
    ASSERT_EQ(Brawnex::Cli::RunScreenGallery(options, out, err), 0) << err.str();
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        const std::optional<Box> panel = LayoutRect(row.layout, row.panel);
        // This must stop the test, since the box is dereferenced below.
        ASSERT_TRUE(panel) << "no panel in " << row.layout;
        const Picture under = Load(options.outDir / (std::string(row.under) + ".png"));
        const Picture shot = Load(options.outDir / (std::string(row.name) + ".png"));
        ASSERT_TRUE(under && shot) << IMG_GetError();
        // More than three tenths of the panel must have changed. Measuring inside the panel keeps
        // a small pop-up from being lost in an unchanged screen.
        EXPECT_GT(ChangedShare(*shot, *under, *panel), 0.3)
            << "the panel at " << panel->x << "," << panel->y << " " << panel->width << "x"
            << panel->height << " looks like the bare screen";
    }
    // The bare screen against itself: the measure is not always high.
    const Picture play = Load(options.outDir / "play.png");
    ASSERT_TRUE(play);
    // The box is the whole canvas, so every pixel is compared and the share must be exactly 0.
    EXPECT_EQ(ChangedShare(*play, *play, {0, 0, 1080, 1920}), 0);
    TestSupport::RemoveTestFolder(dir);
}

}  // namespace
