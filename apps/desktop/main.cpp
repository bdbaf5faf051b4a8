// brawnex: boots the same main scene as the headless driver, puts the game's
// screens on it and plays it in a window, with the system clock and real time.
#include <signal.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "game/scenes/MainScene.hpp"
#include "game/views/PlayScreen.hpp"
#include "platform/cloud/LocalRemoteConfigService.hpp"
#include "platform/core/DataFolderLock.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/services/SandboxStore.hpp"
#include "platform/sdl/DesktopApp.hpp"
#include "platform/sdl/SandboxPurchaseDialog.hpp"
#include "platform/sdl/SdlAudio.hpp"

namespace {

// A terminal closing (SIGHUP) or a session ending (SIGTERM) closes the window
// the way its close box does, so the game saves; the loop acts on the flag.
volatile std::sig_atomic_t quitRequested = 0;

extern "C" void RequestQuit(int /*signal*/) {
    quitRequested = 1;
}

void QuitOnTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = RequestQuit;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        sigaction(signal, &action, nullptr);
    }
    // SDL leaves a handler already in place alone (its own would not cover SIGHUP).
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Brawnex, the idle fitness game"};
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    std::uint64_t seed = 0;
    std::optional<std::filesystem::path> servicesFile;
    Platform::DesktopOptions window;
    cli.add_option("--data-dir", dataDir, "Folder for the save and preferences");
    cli.add_option("--assets", assets, "Folder of scene data (default: the build's assets)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--seed", seed, "Seed of the random source");
    cli.add_option("--services", servicesFile,
                   "File of service keys (default: services.json in the data folder)");
    cli.add_option("--width", window.width, "Window width")->capture_default_str();
    cli.add_option("--height", window.height, "Window height")->capture_default_str();
    cli.add_option("--fps", window.maxFps, "Frame-rate cap, 1 to 1000")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    cli.add_option("--quit-after", window.quitAfterSeconds,
                   "Close by itself after this many seconds (0: never)");
    cli.add_option("--capture", window.captureOnQuit,
                   "With --quit-after: save the window's last frame as this PNG");
    CLI11_PARSE(cli, argc, argv);

    // One game per data folder: a second window on it would overwrite this one's save.
    const std::filesystem::path dataFolder = Platform::DesktopDataFolder(dataDir);
    std::string lockError;
    const auto lock = Platform::DataFolderLock::Acquire(dataFolder, lockError);
    if (!lock) {
        std::cerr << "brawnex: " << lockError << "\n";
        return 3;
    }
    // Sound and rumble through SDL; without a device they are recorded and logged.
    Platform::Runtime runtime(Platform::RuntimeOptions{.clock = {},
                                                       .seed = seed,
                                                       .dataFolder = dataFolder,
                                                       .audio = Platform::OpenSdlAudio(),
                                                       .haptics = Platform::OpenSdlHaptics()});
    Brawnex::Scripts::SetupRelated::MainSceneOptions sceneOptions;
    if (assets) {
        sceneOptions.assetsFolder = *assets;
    }
    Platform::LocalRemoteConfigOptions remote;
    remote.dataFolder = runtime.GetStorage().Folder();
    sceneOptions.remoteConfig =
        std::make_shared<Platform::LocalRemoteConfigService>(runtime.GetMainThreadQueue(), remote);
    sceneOptions.credentials =
        std::make_shared<const Platform::ServiceCredentials>(Platform::ServiceCredentials::Load(
            runtime.GetStorage().Files(),
            servicesFile.value_or(runtime.GetStorage().Folder() /
                                  std::string(Platform::ServiceCredentials::kFileName)),
            Platform::ServiceCredentials::ProcessEnvironment()));
    // Purchases go to the sandbox store, each asked in its dialog.
    const auto store =
        Platform::MakeSandboxStore(runtime, sceneOptions.assetsFolder / "store_products.json");
    Platform::AttachSandboxPurchaseDialog(store, runtime.GetMainThreadQueue());
    sceneOptions.purchases = store;
    const auto scene = Brawnex::Scripts::SetupRelated::BuildMainScene(runtime, sceneOptions);
    if (!scene.error.empty()) {
        std::cerr << "brawnex: the scene data cannot be loaded: " << scene.error << "\n";
        return 2;
    }
    if (const auto built = Brawnex::Scripts::ViewRelated::BuildPlayScreen(
            runtime, *runtime.GetScene(), sceneOptions.assetsFolder);
        !built) {
        std::cerr << "brawnex: the screens cannot be built: " << built.error().Text() << "\n";
    }
    std::cout << "brawnex: data in " << runtime.GetStorage().PersistentDataPath() << std::endl;
    QuitOnTerminationSignals();
    window.quitRequested = &quitRequested;
    return Platform::RunDesktop(runtime, window);
}
