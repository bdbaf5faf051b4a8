/*
 * Reports which service credentials are usable and, when asked, first writes a file of random test
 * ones. The path is settled once, so the file written is also the one loaded. A refused or failed
 * write returns 1 before any report; otherwise the report runs and ends with 0, even if settings
 * are off.
 */
#include "apps/cli/ServicesCommand.hpp"

#include <ostream>
#include <random>

#include "platform/core/PosixFileSystem.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Storage.hpp"
#include "platform/core/services/ServiceCredentials.hpp"

namespace Brawnex::Cli {

namespace {

std::filesystem::path ServicesFile(const ServicesOptions& options) {
    if (!options.file.empty())
        return options.file;
    return options.dataDir / std::string(Platform::ServiceCredentials::kFileName);
}

}  // namespace

int RunServices(const ServicesOptions& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path file = ServicesFile(options);
    auto files = std::make_shared<Platform::PosixFileSystem>();
    if (options.initTest) {
        if (files->Has(file) && !options.force) {
            err << file.string() << " already exists; add --force to replace it\n";
            return 1;
        }
        // Test keys must differ per machine, so they are not drawn from the game's seed.
        std::random_device device;
        // Two draws fill the high and low 32 bits of the 64-bit seed.
        Platform::Random random((std::uint64_t{device()} << 32) | device());
        // A bare file name has an empty parent path, so the current folder stands in for it.
        Platform::Storage storage(file.parent_path().empty() ? "." : file.parent_path(), files);
        if (!storage.Replace(file, Platform::ServiceCredentials::TestFileText(random))) {
            err << "cannot write " << file.string() << "\n";
            return 1;
        }
        out << "wrote test credentials to " << file.string() << "\n";
    }
    // Loaded after the write, so new credentials are checked by the same path as existing ones.
    const auto credentials = Platform::ServiceCredentials::Load(
        *files, file, Platform::ServiceCredentials::ProcessEnvironment());
    for (const Platform::CredentialShape& shape : Platform::CredentialShapes()) {
        if (credentials.Has(shape.credential)) {
            out << shape.setting << ": set (" << Platform::Secret::kShown << ")\n";
        } else {
            out << shape.setting << ": off (needs " << shape.description << ", or "
                << shape.environment << ")\n";
        }
    }
    return 0;
}

}  // namespace Brawnex::Cli
