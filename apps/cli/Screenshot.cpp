// The screenshot command: the headless run with the game's screens on, and
// the offscreen renderer at the end.
#include "apps/cli/Screenshot.hpp"

#include <ostream>

#include "game/monetisation/AdMediationProvider.hpp"
#include "game/scenes/MainScene.hpp"
#include "game/views/PlayScreen.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/view/UiLayout.hpp"
#include "platform/sdl/Offscreen.hpp"
#include "platform/sdl/TestAd.hpp"

namespace Brawnex::Cli {

std::string BuildScreens(Platform::Runtime& runtime, Platform::Scene& scene,
                         const std::optional<std::filesystem::path>& assets) {
    // The result is kept until the end because the ad step runs whether or not the build
    // succeeded.
    const auto built = Scripts::ViewRelated::BuildPlayScreen(runtime, scene, assets.value_or(""));
    // The ad on screen, if any, is drawn over the game as the window shows it.
    const auto* provider = scene.FindObjectOfType<Scripts::Ads::AdMediationProvider>();
    // The network is passed on only if a provider exists and its network is a SimulatedAdNetwork;
    // the cast gives null for other kinds.
    Platform::BringAdsToFront(
        scene, Scripts::SetupRelated::kAdComplianceNoticeObject,
        provider != nullptr
            ? std::dynamic_pointer_cast<Platform::SimulatedAdNetwork>(provider->adNetwork)
            : nullptr);
    return built ? std::string() : built.error().Text();
}

int RunScreenshot(const ScreenshotOptions& options, std::ostream& out, std::ostream& err) {
    // Both limits are allowed values. Checking them first means a bad size is refused before the
    // game is played.
    if (options.width < 16 || options.height < 16 || options.width > 8192 ||
        options.height > 8192) {
        err << "screenshot: --width and --height must be from 16 to 8192\n";
        return 2;
    }
    RunHooks hooks;
    // The hooks capture by reference, which holds because RunHeadless is called while this
    // function's arguments are still alive. They report failure differently: this one returns an
    // error text, empty for success, and beforeClose returns a bool.
    hooks.onBooted = [&options](Platform::Runtime& runtime, Platform::Scene& scene) {
        // A layout preview skips BuildScreens altogether, so the ad ordering done there is skipped
        // as well.
        if (options.layout) {
            const Platform::UiLayoutResult layout = Platform::LoadUiLayout(scene, *options.layout);
            return layout ? std::string() : layout.error().Text();
        }
        return BuildScreens(runtime, scene, options.run.assets);
    };
    hooks.beforeClose = [&](Platform::Runtime& runtime) {
        const Platform::Scene* scene = runtime.GetScene();
        std::string error;
        // The null test has to come first because the scene is dereferenced in the second half.
        // `error` is filled only by the renderer, hence the separate text for a missing scene.
        if (scene == nullptr || !Platform::RenderSceneToPng(*scene, options.out, error,
                                                            options.width, options.height)) {
            err << "screenshot: " << (scene == nullptr ? "no scene to draw" : error) << "\n";
            return false;
        }
        out << "screenshot: wrote " << options.out.string() << " (" << options.width << "x"
            << options.height << ")\n";
        return true;
    };
    return RunHeadless(options.run, out, err, hooks);
}

}  // namespace Brawnex::Cli
