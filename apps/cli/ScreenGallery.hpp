// `brawnex-cli screenshot --all`: every row of the fixture table played
// headless and drawn into DIR/<name>.png, with DIR/index.md as the gallery.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Brawnex::Cli {

struct ScreenGalleryOptions {
    std::filesystem::path outDir = "screens";
    std::vector<std::string> only;  // these rows by name; empty: all of them
    int width = 1080;
    int height = 1920;
    std::optional<std::filesystem::path> assets;
};

// 0 when every picture was written; 1 when one or more failed (the others are
// still written and the gallery lists those); 2 for bad options.
int RunScreenGallery(const ScreenGalleryOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Brawnex::Cli
