// The desktop's preferred locale, through SDL, as a region code.
#pragma once

#include <string>

namespace Platform {

// The region of the first preferred locale that has one ("DE"), else empty.
std::string SdlLocaleRegion();

}  // namespace Platform
