/*
 * Stores the latest position under each name and answers a fetch by broadcasting it. A record
 * request updates a map for lookup and two parallel lists that keep the order. A fetch reads only
 * the map, so an unknown name is answered too, with the zero vector.
 */
#include "engine/core/PositionRegistryController.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/NotificationParam.hpp"

namespace Dovrak::Engine::Core {

void LocalPositionRegistry::Record(const std::string& name, Platform::Vector3 position) {
    auto [it, inserted] = positions.insert_or_assign(name, position);
    if (inserted) {
        names.push_back(name);
        orderedPositions.push_back(position);
        return;
    }
    // Recording A, B, then A again leaves names as A, B and changes only orderedPositions[0].
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            orderedPositions[i] = position;
        }
    }
}

Platform::Vector3 LocalPositionRegistry::Get(const std::string& name) const {
    const auto it = positions.find(name);
    return it != positions.end() ? it->second : Platform::Vector3{};
}

void PositionRegistryController::Init() {
    // An existing registry is kept, so both handlers can call this before each access without
    // losing positions.
    if (!registry) {
        registry.emplace();
    }
}

HandlerTable PositionRegistryController::Handlers() const {
    using C = PositionRegistryController;
    static constexpr auto kRows = HandlerRows<C>({
        {Notification::RecordPositionData, Handle<&C::OnRecordPositionData>},
        {Notification::FetchPositionData, Handle<&C::OnFetchPositionData>},
    });
    return kRows;
}

void PositionRegistryController::OnRecordPositionData(const NotificationParam* param) {
    if (param != nullptr) {
        Init();
        registry->Record(param->stringData[0], param->vector3Data[0]);
    }
}

void PositionRegistryController::OnFetchPositionData(const NotificationParam* param) {
    if (param == nullptr) {
        return;
    }
    Init();
    const std::string& name = param->stringData[0];
    NotificationParam answer(Mode::vector3Data | Mode::stringData);
    answer.vector3Data.Add(registry->Get(name));
    // The answer is a broadcast, so the name goes with it to tell receivers whose position this
    // is.
    answer.stringData.Add(name);
    App()->Notify(Notification::PositionData, &answer);
}

}  // namespace Dovrak::Engine::Core
