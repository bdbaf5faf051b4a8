// The fixtures of `brawnex-cli screenshot --all`: one row per screen or
// pop-up of both games, each a short headless run whose last frame is drawn.
#pragma once

#include <span>
#include <string_view>

namespace Brawnex::Cli {

struct ScreenFixture {
    std::string_view name = {};   // the PNG's file name, without ".png"
    std::string_view title = {};  // its heading in the gallery
    // Played before the picture: driver actions, one per line (see Script.hpp).
    std::string_view script = {};
    double seconds = 0;
    bool firstSession = true;      // the first tutorial is played before `script`
    bool testKeys = false;         // the data folder gets random test service keys
    std::string_view locale = {};  // the device region; empty: none
    std::string_view layout = {};  // set: this file of the assets' ui/ is drawn instead
    std::string_view start = "12/24/2026 09:00:00";
};

// The first tutorial, done by 20 s: the prefix most rows share.
extern const std::string_view kFirstSessionScript;

std::span<const ScreenFixture> ScreenFixtures();

}  // namespace Brawnex::Cli
