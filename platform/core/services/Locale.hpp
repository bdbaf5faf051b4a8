// The device locale's region code, which decides the privacy law at launch.
// The desktop asks SDL; headless runs have no device and no region unless one
// is given (`--locale XX`).
#pragma once

#include <string>
#include <string_view>

namespace Platform {

// "DE" from "de_DE.UTF-8", "de-DE", "en_US@euro" or "DE"; empty for "C",
// "POSIX", a bare language ("de") or anything without a two-letter region.
std::string RegionOfLocale(std::string_view locale);

// A region given on the command line: two ASCII letters (any case), or a
// locale name holding one; empty when it is neither.
std::string RegionFromOption(std::string_view option);

}  // namespace Platform
