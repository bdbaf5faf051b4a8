// Feeds arbitrary bytes to the UI layout loader: it must refuse them with an
// error that names the file, or build a tree that draws and takes presses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/view/DrawList.hpp"
#include "platform/core/view/HitTest.hpp"
#include "platform/core/view/UiLayout.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    Platform::Runtime runtime;
    Platform::Scene& scene = runtime.NewScene("fuzz");
    scene.Activate();
    const auto result = Platform::BuildUiLayout(scene, text, "fuzz.json");
    if (!result.ok()) {
        if (result.error().Text().rfind("fuzz.json: ", 0) != 0) {
            __builtin_trap();
        }
        return 0;
    }
    runtime.Frame(0.1);
    std::vector<Platform::DrawCommand> commands;
    Platform::BuildDrawList(scene, commands);
    Platform::PressAt(scene, {540, 960});
    return 0;
}
