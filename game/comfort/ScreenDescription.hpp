// The screen in words, for a player who cannot see it or tell its colours
// apart, and for a driver's log: the balances and gauges as the screen shows
// them, the pop-up on top, and each button a press can reach, with what it
// does and what it costs. Read from the scene's objects, so it says what is
// drawn, not what the save holds.
#pragma once

#include <string>

namespace Platform {
class Scene;
}

namespace Brawnex::Scripts::Comfort {

// Lines ending in "\n". A scene without the play screen says so in one line.
std::string DescribeScreen(const Platform::Scene& scene);

}  // namespace Brawnex::Scripts::Comfort
