// Feeds arbitrary bytes to the remote configuration's readers; the first byte
// picks one, the rest is its text:
//   0  the authored entries (the "rcDefaultValues" document)
//   1  an offline weight table (the "offline_rc" value)
//   2  fetched values, which must write and read back the same, then go
//      through the controller over the shipped entries into the level data
// Each must take the text or refuse it with a reason, and never throw.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/D.hpp"
#include "engine/core/JsonRecord.hpp"
#include "engine/core/TestGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/RCValueDefault.hpp"
#include "game/controllers/RemoteConfigController.hpp"
#include "game/data/TuningLoader.hpp"
#include "platform/cloud/FakeRemoteConfigService.hpp"
#include "platform/cloud/LocalRemoteConfigService.hpp"
#include "platform/core/Log.hpp"

namespace {

using Brawnex::Scripts::ControllerRelated::RCValueDefault;
using Brawnex::Scripts::ControllerRelated::RemoteConfigController;

const std::vector<RCValueDefault>& ShippedEntries() {
    static const std::vector<RCValueDefault> entries = [] {
        auto values = Brawnex::Scripts::ControllerRelated::LoadRemoteConfigTuning(
            Brawnex::Scripts::Data::DefaultAssetsFolder());
        if (!values) {
            __builtin_trap();  // run from a tree without its assets
        }
        return std::move(values).value();
    }();
    return entries;
}

void ReadEntries(std::string_view text) {
    const auto document =
        Dovrak::Engine::Core::ReadJson::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        return;
    }
    const auto values = Brawnex::Scripts::ControllerRelated::ReadRCDefaultValues(document, "fuzz");
    if (!values && values.error().what.empty()) {
        __builtin_trap();
    }
}

void ReadOfflineTable(std::string_view text) {
    const auto bands = RemoteConfigController::ParseOfflineWeightInfo(text);
    if (!bands && bands.error().what.empty()) {
        __builtin_trap();
    }
}

void ApplyFetched(std::string_view text) {
    const auto values = Platform::LocalRemoteConfigService::ParseValues(text, "fuzz");
    if (!values) {
        if (values.error().what.empty()) {
            __builtin_trap();
        }
        return;
    }
    const std::string written = Platform::LocalRemoteConfigService::ValuesToJson(*values);
    const auto again = Platform::LocalRemoteConfigService::ParseValues(written, "fuzz");
    if (!again || *again != *values) {
        __builtin_trap();
    }

    auto service = std::make_shared<Platform::FakeRemoteConfigService>();
    service->remoteValues = *values;
    TestSupport::TestGame game;
    auto& level = game.hub->AddComponent<Dovrak::Engine::Editable::LevelCommonData>();
    game.app->levelCommonData = &level;
    auto& controller = game.Add<RemoteConfigController>("RemoteConfigController");
    controller.rcDefaultValues = ShippedEntries();
    controller.remoteConfigService = service;
    game.Activate();
    game.Frames(1, 1.0 / 30);
    game.app->Notify(Dovrak::Engine::Core::Notification::SetUpRemoteConfig);
    for (int i = 0; i < 30 && controller.IsRunning(); ++i) {
        game.Frames(1, 1.0 / 30);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    const auto previous = Dovrak::Utilities::D::SetSink(
        [](Dovrak::Utilities::DebugLevel, std::string_view, std::string_view) {});
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0:
            ReadEntries(text);
            break;
        case 1:
            ReadOfflineTable(text);
            break;
        default:
            ApplyFetched(text);
            break;
    }
    Dovrak::Utilities::D::SetSink(previous);
    return 0;
}
