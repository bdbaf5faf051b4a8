// `brawnex-cli notifications`: who hears what. The game's controllers in
// delivery order, then every notification with the controllers it is
// delivered to, in that order, as the bus looks them up. A controller that
// hears every notification (HearsEverything) is marked, and counted.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Brawnex::Cli {

struct NotificationsOptions {
    // Only these notifications (by name); all when empty.
    std::vector<std::string> names;
    std::optional<std::filesystem::path> assets;  // the build's assets/ when empty
};

// 0 when printed; 1 when the scene could not be built; 2 for an unknown name.
int RunNotifications(const NotificationsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Brawnex::Cli
