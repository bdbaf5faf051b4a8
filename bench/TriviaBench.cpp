// A downloaded sheet is parsed on the main thread, in one frame: 1,000
// questions must take at most a millisecond.
#include <benchmark/benchmark.h>

#include <string>

#include "game/data/TriviaQuestions.hpp"

namespace {

std::string Sheet(int questions) {
    std::string text = "id,question,correct answer,answer 1,answer 2,answer 3\r\n";
    for (int i = 0; i < questions; ++i) {
        const std::string n = std::to_string(i);
        // The correct answer sits in a different place on each row, with
        // other letter case and blanks to trim, as authored sheets have them.
        const std::string answers[3] = {" Squat " + n, "Lunge " + n, "Plank " + n};
        text += n + ",Which move trains the legs most in set " + n + "?," +
                (i % 2 == 0 ? "LUNGE " : "lunge ") + n + " ," + answers[(i + 0) % 3] + "," +
                answers[(i + 1) % 3] + "," + answers[(i + 2) % 3] + "\r\n";
    }
    return text;
}

void BM_ReadThousandQuestions(benchmark::State& state) {
    const std::string sheet = Sheet(1000);
    for (auto _ : state) {
        auto read = Brawnex::Scripts::Data::ReadQuestions(sheet);
        benchmark::DoNotOptimize(read);
        if (read.questions.size() != 1000) {
            state.SkipWithError("the sheet lost questions");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(sheet.size()));
}
BENCHMARK(BM_ReadThousandQuestions)->Unit(benchmark::kMicrosecond);

}  // namespace
