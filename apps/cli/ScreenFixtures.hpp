// The fixtures of `brawnex-cli screenshot --all`: one row per screen or
// pop-up of both games, each a short headless run whose last frame is drawn.
#pragma once

#include <span>
#include <string_view>

namespace Brawnex::Cli {

// What is played before a row's own script.
enum class ScreenPrefix {
    None,
    FirstSession,  // the first tutorial, done by 21 s
    MuscleGame,    // then the muscle game opened: the last pounds melt, its screen is up by 40 s
};

struct ScreenFixture {
    std::string_view name = {};   // the PNG's file name, without ".png"
    std::string_view title = {};  // its heading in the gallery
    // Played before the picture: driver actions, one per line (see Script.hpp).
    std::string_view script = {};
    double seconds = 0;
    ScreenPrefix prefix = ScreenPrefix::FirstSession;
    bool testKeys = false;         // the data folder gets random test service keys
    std::string_view locale = {};  // the device region; empty: none
    std::string_view layout = {};  // set: this file of the assets' ui/ is drawn instead
    // Set: this flag of the launch's settings is turned on, in a copy of the
    // assets (the consent screens a region alone does not open).
    std::string_view launchFlag = {};
    std::string_view start = "12/24/2026 09:00:00";
    // Set: the number notation stored in the preferences before the run (as the settings
    // pop-up's Numbers row stores it); empty: the suffixes.
    std::string_view notation = {};
    int textPercent = 100;  // the player's text size, stored in the preferences before the run
};

// The script a prefix plays (empty for None).
std::string_view PrefixScript(ScreenPrefix prefix);

std::span<const ScreenFixture> ScreenFixtures();

}  // namespace Brawnex::Cli
