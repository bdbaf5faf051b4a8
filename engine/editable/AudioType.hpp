// The sound effects and the music source, by role.
#pragma once

#include <cstdint>

namespace Dovrak::Engine::Editable {

enum class AudioType : std::int32_t {
    None = 0,
    BackgroundMusic = 1,
    Button = 2,
    Tring = 3,
    Heartbeat = 4,
    BodyScore = 5,
    Achievement = 6,
    TriviaReady = 7,
    TriviaRightAnswer = 8,
    TriviaWrongAnswer = 9
};

}  // namespace Dovrak::Engine::Editable
