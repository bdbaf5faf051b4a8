// brawnex: runs the loading scene (consent, app tracking, the cloud suite),
// then the same main scene as the headless driver with the game's screens on
// it, in a window, with the system clock and real time.
#include <signal.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "game/comfort/ComfortSettings.hpp"
#include "game/comfort/ScreenDescription.hpp"
#include "game/scenes/LoadingScene.hpp"
#include "game/scenes/MainScene.hpp"
#include "game/views/KeyBindings.hpp"
#include "game/views/PlayScreen.hpp"
#include "platform/cloud/FileAnalyticsSink.hpp"
#include "platform/cloud/LocalRemoteConfigService.hpp"
#include "platform/core/DataFolderLock.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/services/Locale.hpp"
#include "platform/core/services/SandboxStore.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/HttpTextDownloader.hpp"
#include "platform/net/HttpWebGet.hpp"
#include "platform/sdl/DesktopApp.hpp"
#include "platform/sdl/SandboxPurchaseDialog.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlLocale.hpp"
#include "platform/sdl/SdlUrl.hpp"
#include "platform/sdl/TestAd.hpp"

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

// The window's keys for the game's screens; what a refused key would have
// pressed is logged, as a tap on a dead button is silent.
std::optional<Brawnex::Scripts::ViewRelated::GameKey> GameKeyOf(Platform::DesktopKey key) {
    using Brawnex::Scripts::ViewRelated::GameKey;
    switch (key) {
        case Platform::DesktopKey::Space:
            return GameKey::Tap;
        case Platform::DesktopKey::Digit1:
            return GameKey::Tapper1;
        case Platform::DesktopKey::Digit2:
            return GameKey::Tapper2;
        case Platform::DesktopKey::Digit3:
            return GameKey::Tapper3;
        case Platform::DesktopKey::Digit4:
            return GameKey::Tapper4;
        case Platform::DesktopKey::D:
            return GameKey::Drink;
        case Platform::DesktopKey::E:
            return GameKey::Expand;
        case Platform::DesktopKey::S:
            return GameKey::StartStop;
        case Platform::DesktopKey::Escape:
            return GameKey::Close;
        default:
            return std::nullopt;
    }
}

bool PressGameKey(Platform::Runtime& runtime, Platform::DesktopKey desktopKey) {
    namespace View = Brawnex::Scripts::ViewRelated;
    const auto key = GameKeyOf(desktopKey);
    const Platform::Scene* scene = runtime.GetScene();
    if (!key || scene == nullptr) {
        return false;
    }
    const View::KeyPress press = View::PressKey(runtime, *scene, *key);
    if (!press.pressed) {
        Platform::Log::Info(std::string("key ") + View::GameKeyName(*key) + ": " + press.why);
    }
    // Esc with no pop-up of the game open goes on to the window's back key.
    return !press.noPopUp;
}

std::vector<Platform::HelpRow> GameKeyHelp() {
    namespace View = Brawnex::Scripts::ViewRelated;
    std::vector<Platform::HelpRow> rows;
    for (const View::GameKey key : View::AllGameKeys()) {
        rows.push_back({View::GameKeyName(key), View::GameKeyMeaning(key)});
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Brawnex, the idle fitness game"};
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    std::uint64_t seed = 0;
    std::optional<std::filesystem::path> servicesFile;
    std::optional<std::string> locale;
    Platform::DesktopOptions window;
    cli.add_option("--data-dir", dataDir, "Folder for the save and preferences");
    cli.add_option("--assets", assets, "Folder of scene data (default: the build's assets)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--seed", seed, "Seed of the random source");
    cli.add_option("--services", servicesFile,
                   "File of service keys (default: services.json in the data folder)");
    cli.add_option("--locale", locale,
                   "The device locale's region, such as DE (default: the desktop's)");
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
    // A size asked for wins over the one remembered.
    window.rememberSize = cli.count("--width") == 0 && cli.count("--height") == 0;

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
    // The loading scene comes before the game's comfort controller: it is
    // drawn at the player's text size and motion from its first frame too.
    {
        const auto comfort =
            Brawnex::Scripts::Comfort::LoadComfortSettings(runtime.GetPreferences());
        runtime.SetTextScale(static_cast<float>(comfort.textPercent) / 100.0f);
        runtime.SetReducedMotion(comfort.reducedMotion);
    }
    Brawnex::Scripts::SetupRelated::MainSceneOptions sceneOptions;
    if (assets) {
        sceneOptions.assetsFolder = *assets;
    }
    Platform::LocalRemoteConfigOptions remote;
    remote.dataFolder = runtime.GetStorage().Folder();
    sceneOptions.remoteConfig =
        std::make_shared<Platform::LocalRemoteConfigService>(runtime.GetMainThreadQueue(), remote);
    sceneOptions.downloader =
        std::make_shared<Platform::HttpTextDownloader>(runtime.GetMainThreadQueue());
    sceneOptions.credentials =
        std::make_shared<const Platform::ServiceCredentials>(Platform::ServiceCredentials::Load(
            runtime.GetStorage().Files(),
            servicesFile.value_or(runtime.GetStorage().Folder() /
                                  std::string(Platform::ServiceCredentials::kFileName)),
            Platform::ServiceCredentials::ProcessEnvironment()));
    // Purchases go to the sandbox store, each asked in its dialog over the screens.
    const auto store =
        Platform::MakeSandboxStore(runtime, sceneOptions.assetsFolder / "store_products.json");
    sceneOptions.purchases = store;
    Platform::FileAnalyticsSinkOptions analytics;
    analytics.folder =
        runtime.GetStorage().Folder() / std::string(Platform::FileAnalyticsSink::kFolderName);
    sceneOptions.analytics =
        std::make_shared<Platform::FileAnalyticsSink>(runtime.GetClockPtr(), std::move(analytics));
    // Ads from the simulated network, answered by the person at the window.
    const auto adConfig = Platform::LoadSimulatedAdConfig(sceneOptions.assetsFolder);
    if (!adConfig) {
        std::cerr << "brawnex: the scene data cannot be loaded: " << adConfig.error().Text()
                  << "\n";
        return 2;
    }
    const auto adNetwork = std::make_shared<Platform::SimulatedAdNetwork>(
        runtime.GetMainThreadQueue(), runtime.GetTime(), Platform::ForAPerson(*adConfig), seed);
    sceneOptions.adNetwork = adNetwork;
    namespace Setup = Brawnex::Scripts::SetupRelated;
    auto settings =
        Brawnex::Scripts::LoadingSceneRelated::LoadLaunchSettings(sceneOptions.assetsFolder);
    if (!settings) {
        std::cerr << "brawnex: the scene data cannot be loaded: " << settings.error().Text()
                  << "\n";
        return 2;
    }
    Platform::HttpClientOptions httpOptions;
    httpOptions.maxBodyBytes = settings->maxBodyBytes;
    httpOptions.maxRedirects = settings->maxRedirects;
    Platform::HttpClient http(runtime.GetMainThreadQueue(), httpOptions);

    // The loading scene first; it asks for the main scene when the launch is through.
    Setup::LoadingSceneOptions launch;
    launch.assetsFolder = sceneOptions.assetsFolder;
    launch.remoteConfig = sceneOptions.remoteConfig;
    launch.credentials = sceneOptions.credentials;
    launch.localeRegion =
        locale ? Platform::RegionFromOption(*locale) : Platform::SdlLocaleRegion();
    if (locale && launch.localeRegion.empty()) {
        Platform::Log::Warning("--locale " + *locale +
                               " names no region; the launch has no country");
    }
    launch.webGet = Platform::HttpWebGet(http);
    launch.urlOpener = std::make_shared<Platform::SdlUrlOpener>();
    launch.shareSheet = std::make_shared<Platform::SdlClipboardShare>();
    launch.settings = std::move(settings).value();
    Setup::LoadingScene loading = Setup::BuildLoadingScene(runtime, launch);
    if (!loading.error.empty()) {
        std::cerr << "brawnex: the scene data cannot be loaded: " << loading.error << "\n";
        return 2;
    }
    bool switched = false;
    window.afterFrame = [&] {
        if (switched || !loading.ReadyToSwitch()) {
            return;
        }
        switched = true;
        const auto scene = Setup::SwitchToMainScene(runtime, sceneOptions);
        loading = {};
        if (!scene.error.empty()) {
            Platform::Log::Error("brawnex: the scene data cannot be loaded: " + scene.error);
            return;
        }
        if (const auto built = Brawnex::Scripts::ViewRelated::BuildPlayScreen(
                runtime, *runtime.GetScene(), sceneOptions.assetsFolder);
            !built) {
            Platform::Log::Error("brawnex: the screens cannot be built: " + built.error().Text());
        }
        Platform::BringAdsToFront(*runtime.GetScene(),
                                  Brawnex::Scripts::SetupRelated::kAdComplianceNoticeObject,
                                  adNetwork);
        Platform::AddSandboxPurchaseDialog(*runtime.GetScene(), store);
    };
    std::cout << "brawnex: data in " << runtime.GetStorage().PersistentDataPath() << std::endl;
    QuitOnTerminationSignals();
    window.quitRequested = &quitRequested;
    window.onDescribe = [&runtime] {
        if (const Platform::Scene* scene = runtime.GetScene()) {
            std::cout << Brawnex::Scripts::Comfort::DescribeScreen(*scene) << std::flush;
        }
    };
    window.onKey = [&runtime](Platform::DesktopKey key) { return PressGameKey(runtime, key); };
    window.helpRows = GameKeyHelp();
    return Platform::RunDesktop(runtime, window);
}
