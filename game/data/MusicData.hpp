// The music tracks and their status.
#pragma once

#include <vector>

#include "engine/editable/CommonData.hpp"
#include "game/data/Music.hpp"

namespace Brawnex::Scripts::Data {

class MusicData : public Dovrak::Engine::Editable::CommonData {
public:
    MusicData() { type = Dovrak::Engine::Editable::DataType::MusicData; }

    std::vector<Music> musicData;
};

}  // namespace Brawnex::Scripts::Data
