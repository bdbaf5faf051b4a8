// A folder of one test's own under the system's temporary folder, for the
// fixtures that read and write files. Its name carries a prefix and the
// test's name, so a leftover says whose it was, and ends in a random part, so
// cases that CTest runs side by side (each in its own process) never share one.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace TestSupport {

// Makes "<temp>/brawnex-<prefix>-<test name>-XXXXXX", empty, and returns it.
inline std::filesystem::path MakeTestFolder(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // A row of a table is named "Test/Row": one folder, not two.
    std::string name = info != nullptr ? info->name() : "suite";
    std::replace(name.begin(), name.end(), '/', '-');
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("brawnex-" + prefix + "-" + name + "-XXXXXX"))
            .string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make the test folder " << pattern;
    }
    return pattern;
}

// Removes the folder and everything in it; a folder already gone is fine.
inline void RemoveTestFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace TestSupport
