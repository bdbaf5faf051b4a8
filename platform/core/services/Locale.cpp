/*
 * Finds a two-letter region in a locale name by cutting off the encoding and modifier and then
 * reading what follows the first '_' or '-'. The command-line form tries a bare region first and
 * hands everything else to the locale rule.
 */
#include "platform/core/services/Locale.hpp"

#include <cctype>

namespace Platform {
namespace {

// The cast matters because isalpha is undefined for a negative char; the limit of 128 refuses
// non-ASCII letters that the C locale in force may accept.
bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 128;
}

std::string Upper(std::string_view two) {
    std::string out(two);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

std::string RegionOfLocale(std::string_view locale) {
    // The region sits after the language, before the encoding and modifier.
    const std::size_t cut = locale.find_first_of(".@");
    if (cut != std::string_view::npos) {
        locale = locale.substr(0, cut);
    }
    if (locale.size() == 2 && IsLetter(locale[0]) && IsLetter(locale[1])) {
        // A bare two-letter word is a region only in upper case ("DE"), not "de".
        const bool upper = std::isupper(static_cast<unsigned char>(locale[0])) != 0 &&
                           std::isupper(static_cast<unsigned char>(locale[1])) != 0;
        return upper ? std::string(locale) : std::string();
    }
    const std::size_t joint = locale.find_first_of("_-");
    if (joint == std::string_view::npos) {
        return {};
    }
    const std::string_view region = locale.substr(joint + 1);
    if (region.size() == 2 && IsLetter(region[0]) && IsLetter(region[1])) {
        return Upper(region);
    }
    return {};
}

// The bare form must be tried first: "de" gives "DE" here, while RegionOfLocale takes it for a
// language and gives nothing.
std::string RegionFromOption(std::string_view option) {
    if (option.size() == 2 && IsLetter(option[0]) && IsLetter(option[1])) {
        return Upper(option);
    }
    return RegionOfLocale(option);
}

}  // namespace Platform
