/*
 * Assembles the launch: the loading screen, remote configuration, consent, app tracking, crash
 * reporting and store page, each as components on scene objects. BuildLoadingScene creates them,
 * links them by pointers and callbacks, and activates the scene last. The returned LoadingScene
 * gives the caller access to the main parts. SwitchToMainScene later reads what the loading scene
 * learned, builds the game scene and carries over the configuration state and the store link.
 */
#include "game/scenes/LoadingScene.hpp"

#include <chrono>
#include <cmath>

#include "game/launch/ATTController.hpp"
#include "game/launch/AppTrackingTransparencyManager.hpp"
#include "game/launch/CrashReportingSetup.hpp"
#include "game/launch/GDPR3Element.hpp"
#include "game/launch/GDPRController.hpp"
#include "game/launch/GDPRView.hpp"
#include "game/launch/GameLauncher.hpp"
#include "game/launch/MobileDevelopingKit.hpp"
#include "game/launch/RemoteConfigDataHolder.hpp"
#include "game/launch/RemoteConfigScript.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/view/UiLayout.hpp"

namespace Brawnex::Scripts::SetupRelated {

namespace Launch = Brawnex::Scripts::LoadingSceneRelated;

namespace {

// Rounds to the nearest millisecond. A float of 0.7 is slightly less than 0.7, about 699.99999 ms,
// and cutting off the fraction would give 699 instead of 700.
std::chrono::milliseconds Millis(float seconds) {
    return std::chrono::milliseconds(std::llround(static_cast<double>(seconds) * 1000.0));
}

}  // namespace

Launch::GDPRView* LoadingScene::ConsentScreen() const {
    // A build that failed returns before `consent` is assigned, hence the null check.
    return consent != nullptr ? consent->OpenScreen() : nullptr;
}

LoadingScene BuildLoadingScene(Platform::Runtime& runtime, const LoadingSceneOptions& options) {
    LoadingScene built;
    // Settings passed by the caller win, and the file is then not read at all.
    if (options.settings) {
        built.settings = *options.settings;
    } else if (auto loaded = Launch::LoadLaunchSettings(options.assetsFolder); loaded) {
        built.settings = std::move(loaded).value();
    } else {
        // Returned before a scene is created, so the caller must look at `error` before using any
        // other member.
        built.error = loaded.error().Text();
        return built;
    }
    const Launch::LaunchSettings& settings = built.settings;
    const std::filesystem::path ui = options.assetsFolder / "ui";
    Platform::Scene& scene = runtime.NewScene("Loading");

    // The loading screen; without it the launch runs on, with nothing to see.
    Platform::Ref<Platform::Image> fill;
    if (auto screen = Platform::LoadUiLayout(scene, ui / "loading.json"); screen) {
        // If the bar is missing from the layout, `fill` stays empty and the rest of the launch is
        // still built.
        if (Platform::SceneObject* bar = Platform::FindPathOrLog(**screen, "Bar/Fill")) {
            fill = bar->GetComponent<Platform::Image>();
        }
    } else {
        Platform::Log::Error("Launch: no loading screen: " + screen.error().Text());
    }

    // The scene loader and the launcher share one object, as the remote
    // configuration's script expects.
    Platform::SceneObject& launcherObject = scene.CreateObject("GameLauncher");
    auto& loader = launcherObject.AddComponent<Launch::AsyncSceneLoad>();
    loader.loadFillImage = fill;
    loader.minimumTimer = settings.minimumTimer;
    loader.fillUpto = settings.fillUpto;
    loader.secondsWaitAfterLoad = settings.secondsWaitAfterLoad;
    // The caller receives this same `sceneSwitch` at the end, already naming the main scene.
    loader.sceneSwitch->sceneName = kMainSceneName;
    auto& remoteConfigScript = launcherObject.AddComponent<Launch::RemoteConfigScript>();
    remoteConfigScript.remoteConfigService = options.remoteConfig;
    // Crash reporting below gets the same service and the same timeout, so both wait equally long
    // for the cloud.
    remoteConfigScript.readinessTimeoutSeconds = settings.cloudTimeoutSeconds;
    // The callbacks hold a Ref and test it on each call, so one that arrives after the loader is
    // gone does nothing.
    const Platform::Ref<Launch::AsyncSceneLoad> loaderRef(&loader);
    remoteConfigScript.sceneLoad.startVisualLoading = [loaderRef] {
        if (Launch::AsyncSceneLoad* l = loaderRef.Get()) {
            l->StartVisualLoading();
        }
    };
    remoteConfigScript.sceneLoad.setCloudLoaded = [loaderRef] {
        if (Launch::AsyncSceneLoad* l = loaderRef.Get()) {
            l->SetIsCloudLoaded(true);
        }
    };
    auto& launcher = launcherObject.AddComponent<Launch::GameLauncher>();
    launcher.remoteConfigScript = &remoteConfigScript;
    launcher.sceneLoader = &loader;

    // The app-tracking step, then the consent flow that leads to it.
    Platform::SceneObject& attObject = scene.CreateObject("ATTController");
    auto& att = attObject.AddComponent<Launch::ATTController>();
    att.myDataManager = &launcher;
    att.sceneLoader = &loader;
    att.timeoutSeconds = settings.appTrackingTimeoutSeconds;
    Platform::Scene* scenePtr = &scene;
    // The manager object is created only when the callback runs, not while the scene is built.
    // Each call makes another object.
    att.loadAttManager = [scenePtr]() -> Platform::SceneObject* {
        Platform::SceneObject& object = scenePtr->CreateObject("ATTManager");
        object.AddComponent<Launch::AppTrackingTransparencyManager>();
        return &object;
    };

    Platform::SceneObject& gdprObject = scene.CreateObject("GDPR");
    auto& consent = gdprObject.AddComponent<Launch::GDPR3Element>();
    consent.isTestGDPR = settings.isTestGDPR;
    consent.isTestCCPA = settings.isTestCCPA;
    consent.isTestRealFlow = settings.isTestRealFlow;
    consent.myDataManager = &launcher;
    consent.attController = &att;
    consent.localeRegion = options.localeRegion;
    consent.geolocationTries = settings.geolocationTries;
    consent.geolocationRetrySeconds = settings.geolocationRetrySeconds;
    const auto& credentials = options.credentials;
    // Without credentials the key is passed as null; the service is created all the same.
    consent.geolocation = std::make_shared<const Platform::GeolocationService>(
        options.webGet, settings.geolocationUrl,
        credentials ? credentials->Get(Platform::Credential::GeolocationApiKey) : nullptr,
        Millis(settings.geolocationTimeoutSeconds));
    // Loads a consent screen on demand: true picks the CCPA layout, false the GDPR one. `settings`
    // is captured as a full copy, because the reference outside leads to a local that ends with
    // this function. A layout that fails to load gives null, which the caller must expect.
    consent.openConsentScreen = [scenePtr, ui, settings,
                                 opener = options.urlOpener](bool ccpa) -> Launch::GDPRView* {
        auto screen = Platform::LoadUiLayout(
            *scenePtr, ui / (ccpa ? "consent_ccpa.json" : "consent_gdpr.json"));
        if (!screen) {
            Platform::Log::Error("Consent: " + screen.error().Text());
            return nullptr;
        }
        auto& view = (*screen)->AddComponent<Launch::GDPRView>();
        view.privacyPolicyUrl = settings.privacyPolicyUrl;
        view.urlOpener = opener;
        // A screen with a missing part is logged but still returned, so a non-null view does not
        // prove that it is complete.
        if (!view.Bind()) {
            Platform::Log::Error("Consent: the consent screen lacks a part; see the log above");
        }
        return &view;
    };
    gdprObject.AddComponent<Launch::GDPRController>();

    auto& crash = scene.CreateObject("CrashReporting").AddComponent<Launch::CrashReportingSetup>();
    crash.cloud = options.remoteConfig;
    crash.timeoutSeconds = settings.cloudTimeoutSeconds;

    auto& kit =
        scene.CreateObject("MobileDevelopingKit").AddComponent<Launch::MobileDevelopingKit>();
    kit.AppStoreID = settings.AppStoreID;
    kit.PlayStoreID = settings.PlayStoreID;
    kit.storeUrl = settings.storeUrl;
    kit.urlOpener = options.urlOpener;
    kit.shareSheet = options.shareSheet;

    // Comes after all the wiring, so a component that starts with the scene finds its links and
    // settings in place. A new component belongs above this line.
    scene.Activate();
    built.sceneSwitch = loader.sceneSwitch;
    // From here on the members refer to components of the scene, not copies, and are of use only
    // while that scene lives.
    built.launcher = &launcher;
    built.consent = &consent;
    built.loader = &loader;
    built.appTracking = &att;
    built.kit = &kit;
    return built;
}

MainScene SwitchToMainScene(Platform::Runtime& runtime, const MainSceneOptions& options) {
    // The holder and the kit are read before BuildMainScene, since afterwards the runtime's
    // current scene is the game scene. With no loading scene both lookups give null, and the game
    // is built from the options as given.
    const Platform::Scene* loading = runtime.GetScene();
    const auto* holder =
        loading != nullptr ? loading->FindObjectOfType<Launch::RemoteConfigDataHolder>() : nullptr;
    const bool cloudReady = holder != nullptr && holder->IsRemoteConfigSet();
    // The kit outlives the loading scene in spirit: the store page it knows
    // is what "rate us" opens in the game.
    MainSceneOptions withKit = options;
    if (const auto* kit =
            loading != nullptr ? loading->FindObjectOfType<Launch::MobileDevelopingKit>() : nullptr;
        kit != nullptr && kit->urlOpener && !withKit.openStorePage) {
        // The opener and the address are copied into the callback now, so it does not need the kit
        // once the loading scene is gone.
        withKit.openStorePage = [opener = kit->urlOpener, url = kit->RateUsUrl()] {
            opener->Open(url);
        };
    }
    MainScene scene = BuildMainScene(runtime, withKit);
    // The holder is added only after a build without error and when the configuration had arrived;
    // otherwise the game scene gets none from here.
    if (scene.error.empty() && cloudReady) {
        // The suite answered in the loading scene; the game scene need not ask again.
        runtime.GetScene()
            ->CreateObject("RemoteConfigHolder")
            .AddComponent<Launch::RemoteConfigDataHolder>()
            .SetIsRemoteConfigSet(true);
    }
    return scene;
}

}  // namespace Brawnex::Scripts::SetupRelated
