/*
 * Turns the sender's mode into thirteen typed lists: each optional one tests its own bit, and the
 * answer is stored in the list, which then refuses use if it is absent.
 */
#include "engine/core/NotificationParam.hpp"

namespace Dovrak::Engine::Core {
namespace {

// Mode 5 (4 + 1) gives true for stringData and floatData only. intData is 0 and would test false
// in any mode, so the constructor passes true for it.
constexpr bool Has(std::int32_t mode, Mode bit) {
    return (mode & static_cast<std::int32_t>(bit)) != 0;
}

}  // namespace

NotificationParam::NotificationParam(std::int32_t mode)
    : intData("intData", true),
      floatData("floatData", Has(mode, Mode::floatData)),
      doubleData("doubleData", Has(mode, Mode::doubleData)),
      stringData("stringData", Has(mode, Mode::stringData)),
      sceneObjectData("sceneObjectData", Has(mode, Mode::sceneObjectData)),
      boolData("boolData", Has(mode, Mode::boolData)),
      engineObjectData("engineObjectData", Has(mode, Mode::engineObjectData)),
      objectData("objectData", Has(mode, Mode::objectData)),
      vector2IntData("vector2IntData", Has(mode, Mode::vector2IntData)),
      vector2Data("vector2Data", Has(mode, Mode::vector2Data)),
      vector3Data("vector3Data", Has(mode, Mode::vector3Data)),
      vector3IntData("vector3IntData", Has(mode, Mode::vector3IntData)),
      idleCurrencyData("idleCurrencyData", Has(mode, Mode::idleCurrencyData)) {}

}  // namespace Dovrak::Engine::Core
