/*
 * Creates the output folder before the synthesis, so a bad path fails early, then times the
 * synthesis alone and writes the clips one by one. The first file that fails ends the command;
 * those written before it stay on disk.
 */
#include "apps/cli/AudioCommand.hpp"

#include <chrono>
#include <iomanip>
#include <ostream>
#include <system_error>

#include "game/data/SoundBank.hpp"
#include "platform/core/audio/Wav.hpp"

namespace Brawnex::Cli {

int RunAudio(const AudioOptions& options, std::ostream& out, std::ostream& err) {
    std::error_code error;
    // create_directories also returns false when the folder already exists, so the error code is
    // tested instead.
    std::filesystem::create_directories(options.out, error);
    if (error) {
        err << "brawnex-cli audio: cannot create " << options.out.string() << ": "
            << error.message() << "\n";
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    const Scripts::Data::SoundBank sounds = Scripts::Data::SynthesiseSounds();
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - started;
    out << "synthesised " << sounds.All().size() << " sounds in " << std::fixed
        << std::setprecision(1) << took.count() << " ms\n";
    for (const Platform::ClipRef& clip : sounds.All()) {
        const auto file = options.out / (clip->name + ".wav");
        if (const auto written = Platform::WriteWav(*clip, file); !written) {
            err << "brawnex-cli audio: " << written.error().Text() << "\n";
            return 1;
        }
        // std::fixed from the timing line still holds, so lengths show two decimals.
        out << file.string() << " " << std::setprecision(2) << clip->Seconds() << " s\n";
    }
    return 0;
}

}  // namespace Brawnex::Cli
