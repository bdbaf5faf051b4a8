// Loads the idle economy from the assets: the tables of IdleHolderData from
// tuning/idle_holder.json (each table given by its generator constants and
// expanded here, or listed row by row), then the tuning values and the clients
// of IdleCommonData from tuning/idle_common.json, checked against those tables.
//
// idle_common.json holds the tuning values, a `levelTemplate` naming every field
// of a client, and `idleLevels`, each entry naming only what differs from the
// template. Every value must be named (a template value counts), with the
// right type and a possible value. A problem is an error "file: key: reason";
// nothing throws out of here, and on an error both components keep what they
// held before.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Result.hpp"

namespace Dovrak::IdleGameEngine {
class IdleCommonData;
class IdleHolderData;
}  // namespace Dovrak::IdleGameEngine

namespace Brawnex::Scripts::Data {

Platform::Result<void> LoadIdleAssets(const std::filesystem::path& assetsFolder,
                                      Dovrak::IdleGameEngine::IdleCommonData& common,
                                      Dovrak::IdleGameEngine::IdleHolderData& holder);

}  // namespace Brawnex::Scripts::Data
