// `brawnex-cli services`: the services file of the data folder. `--init-test`
// writes random credentials of the right shapes, so every service stand-in can
// run on a developer's machine; `--check` says which settings are usable,
// never their values.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace Brawnex::Cli {

struct ServicesOptions {
    std::filesystem::path dataDir = "brawnex-data";
    std::filesystem::path file;  // the services file; empty: services.json in the data folder
    bool initTest = false;
    bool force = false;  // replace an existing file
};

// 0 on success; 1 when the file exists (without --force) or cannot be written.
int RunServices(const ServicesOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Brawnex::Cli
