// Builds the main scene with its screens, the way the window does, without
// running a frame (nothing is loaded or saved), and prints the bus's own
// lookup of it.
#include "apps/cli/NotificationsCommand.hpp"

#include <filesystem>
#include <iomanip>
#include <ostream>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Controller.hpp"
#include "engine/core/DeliveryTable.hpp"
#include "engine/core/Notification.hpp"
#include "game/scenes/MainScene.hpp"
#include "game/views/PlayScreen.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/SceneObject.hpp"

namespace Brawnex::Cli {

namespace {

namespace Core = Dovrak::Engine::Core;

// "GameplayController", or "IdleButtonsViewController 'Upgrades'" when the
// object is named otherwise.
std::string NameOf(const Core::Controller& controller) {
    // Expects "Type on 'Object'" or a bare type. For "N::Shop on 'Bar'", " on '" is found at 7 and
    // the text has 16 characters, so the object is the 3 characters from 12, "Bar"; the 6 counts
    // the separator and the closing quote. The result is "Shop 'Bar'".
    std::string type = controller.DebugName();
    const std::size_t on = type.find(" on '");
    std::string object;
    if (on != std::string::npos) {
        object = type.substr(on + 5, type.size() - on - 6);
        type.resize(on);
    }
    // Done after the object is cut off, so a "::" in the object's name cannot be mistaken for the
    // namespace.
    if (const std::size_t colon = type.rfind("::"); colon != std::string::npos) {
        type = type.substr(colon + 2);
    }
    return object.empty() || object == type ? type : type + " '" + object + "'";
}

}  // namespace

int RunNotifications(const NotificationsOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<Core::Notification> chosen;
    for (const std::string& name : options.names) {
        // An unknown name ends the command before anything is built. Names are kept in the order
        // given, and one given twice is printed twice.
        const auto n = Core::NotificationFromName(name);
        if (!n) {
            err << "notifications: no notification is named '" << name << "'\n";
            return 2;
        }
        chosen.push_back(*n);
    }
    if (chosen.empty()) {
        std::size_t count = 0;
        const Core::Notification* all = Core::AllNotifications(count);
        chosen.assign(all, all + count);
    }

    Platform::RuntimeOptions runtimeOptions;
    // A folder under the temporary directory keeps this runtime apart from the data folder of a
    // played game.
    runtimeOptions.dataFolder = std::filesystem::temp_directory_path() / "brawnex-notifications";
    Platform::Runtime runtime(runtimeOptions);
    Scripts::SetupRelated::MainSceneOptions sceneOptions;
    if (options.assets) {
        sceneOptions.assetsFolder = *options.assets;
    }
    const auto scene = Scripts::SetupRelated::BuildMainScene(runtime, sceneOptions);
    if (!scene.error.empty()) {
        err << "notifications: " << scene.error << "\n";
        return 1;
    }
    // Unlike a failed scene, failed screens do not end the command: the controllers that do exist
    // are still listed.
    if (const auto built = Scripts::ViewRelated::BuildPlayScreen(runtime, *runtime.GetScene(),
                                                                 options.assets.value_or(""));
        !built) {
        err << "notifications: the screens could not be built (" << built.error().Text()
            << "); their controllers are not listed\n";
    }

    // Read after the screens are built, so that their controllers are in the list and in the table
    // made from it.
    const Core::ControllerList& list = *scene.app->controllers;
    Core::DeliveryTable table;
    table.Build(list);
    // Sized by the list and not by the live controllers, because the table's entries refer to
    // positions in the list.
    std::vector<std::string> names(list.size());
    out << "Controllers in delivery order (* declares no handlers: hears every notification):\n";
    std::size_t controllers = 0;
    std::size_t everything = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Core::Controller* controller = list[i].Get();
        // An empty slot is skipped but keeps its position, so the printed numbers can have gaps.
        if (controller == nullptr) {
            continue;
        }
        ++controllers;
        const bool all = controller->HearsEverything();
        everything += all ? 1 : 0;
        // The star is part of the stored name, so it shows in the second listing too.
        names[i] = NameOf(*controller) + (all ? "*" : "");
        out << std::setw(4) << i + 1 << "  " << names[i];
        if (!all) {
            const std::size_t rows = controller->Handlers().size();
            out << " (" << rows << (rows == 1 ? " row)" : " rows)");
        }
        out << "\n";
    }
    out << controllers << " controllers, " << everything << " hearing every notification\n";
    out << "\nNotifications (number name: who hears it, in delivery order):\n";
    for (const Core::Notification n : chosen) {
        out << std::setw(5) << static_cast<std::int32_t>(n) << " " << Core::NotificationName(n)
            << ":";
        const char* separator = " ";
        // Entries hold list positions, which lead back to the names above. A notification nobody
        // hears prints its number and name with nothing after the colon.
        for (const Core::DeliveryTable::Entry& entry : table.For(Core::NotificationSlot(n))) {
            out << separator << names[entry.index];
            separator = ", ";
        }
        out << "\n";
    }
    return 0;
}

}  // namespace Brawnex::Cli
