// Brings a save written by an older build up to this build: an ordered table
// of named steps, each run once when the saved version is older than the
// step's, then the save is stamped with this build's version. The only code
// that knows old layouts.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Controller.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class VersionController : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // The versions differ in one of their first three numbers.
    static bool AreDifferent(std::string_view saved, std::string_view build);
    // Number by number, the shorter padded with zeros; equal is not lower.
    static bool IsLower(std::string_view saved, std::string_view threshold);
    static bool IsLowerOrEqual(std::string_view saved, std::string_view threshold);
    // The dot-separated numbers; a part that is not a number counts as 0.
    static std::vector<int> Numbers(std::string_view version);

    // The migration steps, in the order they run: name and version.
    static std::vector<std::pair<std::string_view, std::string_view>> Steps();
    // The names of the steps a save of version `saved` runs, in order.
    static std::vector<std::string_view> StepsFor(std::string_view saved);

    // The last version text split, as kept for inspection.
    std::vector<std::string> versionString;

private:
    void OnCheckVersion(const Dovrak::Engine::Core::NotificationParam*);
    void Migrate();
};

}  // namespace Brawnex::Scripts::ControllerRelated
