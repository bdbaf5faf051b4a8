// The geolocation answer's reader, the key's masking in log lines, the
// addresses the key may go to, and locale names read into regions.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/services/Geolocation.hpp"
#include "platform/core/services/GeolocationAnswer.hpp"
#include "platform/core/services/Locale.hpp"

namespace {

// Tables of inputs and expected results for the small text functions around geolocation: reading
// the service's answer, masking the key in a URL, deciding which addresses may receive the key,
// and finding the region in a locale name. Each table has a row type, a parameterised suite, one
// test body and its rows, so a new case is a new row. One plain test stands apart and checks that
// a request without a key ends before the network is asked.
struct AnswerRow {
    const char* name;
    const char* text;
    const char* result;  // "country/region" or the reason it is refused
};

class GeolocationAnswerText : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(GeolocationAnswerText, GivesBothCodesOrWhyNot) {
    const auto parsed = Platform::ParseGeolocationAnswer(GetParam().text);
    // Success and refusal are folded into one string, so a row needs a single expected text:
    // "US/CA" for a good answer, the bare reason for a bad one.
    EXPECT_EQ(parsed ? parsed->countryCode + "/" + parsed->regionCode : parsed.error().what,
              GetParam().result);
}

// A missing code, an empty one and one of the wrong type give different reasons. Codes inside a
// nested object do not count: they must be members of the answer itself.
INSTANTIATE_TEST_SUITE_P(
    Geolocation, GeolocationAnswerText,
    ::testing::Values(
        AnswerRow{"Good", R"({"country_code":"US","region_code":"CA","ip":"1.2.3.4"})", "US/CA"},
        AnswerRow{"Empty", "", "the answer is not JSON"},
        AnswerRow{"Html", "<html>502</html>", "the answer is not JSON"},
        AnswerRow{"Truncated", R"({"country_code":"US","region_)", "the answer is not JSON"},
        AnswerRow{"Array", R"(["US","CA"])", "the answer is not a JSON object"},
        AnswerRow{"Text", R"("US")", "the answer is not a JSON object"},
        AnswerRow{"NoCountry", R"({"region_code":"CA"})", "no \"country_code\" in the answer"},
        AnswerRow{"EmptyCountry", R"({"country_code":"","region_code":"CA"})",
                  "\"country_code\" is empty"},
        AnswerRow{"NullRegion", R"({"country_code":"US","region_code":null})",
                  "\"region_code\" is not text"},
        AnswerRow{"NumberRegion", R"({"country_code":"US","region_code":6})",
                  "\"region_code\" is not text"},
        AnswerRow{"NestedMembers", R"({"location":{"country_code":"US","region_code":"CA"}})",
                  "no \"country_code\" in the answer"}),
    [](const auto& p) { return std::string(p.param.name); });

struct MaskRow {
    const char* url;
    const char* logged;
};

class MaskedKey : public ::testing::TestWithParam<MaskRow> {};

TEST_P(MaskedKey, NeverShowsTheKey) {
    EXPECT_EQ(Platform::MaskApiKey(GetParam().url), GetParam().logged);
}

// The masked value ends at the next & or #, so the rest of the URL stays readable, and a repeated
// key is masked each time. The name must match as a whole: my-api-key is another parameter and is
// left alone.
INSTANTIATE_TEST_SUITE_P(
    Geolocation, MaskedKey,
    ::testing::Values(
        MaskRow{"https://geo.example/v1?api-key=abc123", "https://geo.example/v1?api-key=***"},
        MaskRow{"https://geo.example/v1?lang=en&api-key=abc&fields=x",
                "https://geo.example/v1?lang=en&api-key=***&fields=x"},
        MaskRow{"https://geo.example/v1?api-key=a&api-key=b",
                "https://geo.example/v1?api-key=***&api-key=***"},
        MaskRow{"https://geo.example/v1?api-key=abc#top", "https://geo.example/v1?api-key=***#top"},
        MaskRow{"https://geo.example/v1?my-api-key=abc", "https://geo.example/v1?my-api-key=abc"},
        MaskRow{"https://geo.example/v1", "https://geo.example/v1"}));

struct AddressRow {
    const char* url;
    bool allowed;
};

class KeyAddresses : public ::testing::TestWithParam<AddressRow> {};

TEST_P(KeyAddresses, AreHttpsOrTheLoopbackStandIn) {
    EXPECT_EQ(Platform::GeolocationService::IsAllowedAddress(GetParam().url), GetParam().allowed);
}

// Plain http passes only for the loopback host, with or without a port; the scheme's case does not
// matter. The host must match in full: 127.0.0.1.evil.example merely begins with the loopback
// digits and is a different machine.
INSTANTIATE_TEST_SUITE_P(Geolocation, KeyAddresses,
                         ::testing::Values(AddressRow{"https://geo.example/v1", true},
                                           AddressRow{"HTTPS://geo.example/v1", true},
                                           AddressRow{"http://geo.example/v1", false},
                                           AddressRow{"http://127.0.0.1:8080/geo", true},
                                           AddressRow{"http://127.0.0.1.evil.example/", false},
                                           AddressRow{"http://localhost/geo", true},
                                           AddressRow{"file:///etc/hosts", false},
                                           AddressRow{"ftp://geo.example/", false}));

TEST(Geolocation, WithoutAKeyFailsAtOnceNamingTheSettingAndNoRequestIsMade) {
    bool asked = false;
    // The function passed in takes the place of the web request and only notes that it was called.
    // The null argument is the missing key.
    Platform::GeolocationService service(
        [&asked](std::string, std::chrono::milliseconds, std::function<void(Platform::WebAnswer)>) {
            asked = true;
        },
        "https://geo.example/v1", nullptr, std::chrono::milliseconds(100));
    Platform::GeolocationResult got;
    // The result is checked straight after this call with nothing run in between, so it must be
    // handed over before Request returns.
    service.Request([&got](Platform::GeolocationResult r) { got = std::move(r); });
    EXPECT_FALSE(asked);
    EXPECT_FALSE(got.Succeeded());
    // Another try would meet the same missing key.
    EXPECT_FALSE(got.canRetry);
    // The message names the setting, so the reader knows what to fill in.
    EXPECT_NE(got.text.find("\"geolocationApiKey\""), std::string::npos) << got.text;
}

struct LocaleRow {
    const char* locale;
    const char* region;
};

class LocaleNames : public ::testing::TestWithParam<LocaleRow> {};

TEST_P(LocaleNames, GiveTheirRegion) {
    EXPECT_EQ(Platform::RegionFromOption(GetParam().locale), GetParam().region);
}

// A bare two-letter code is taken in either case and returned in capitals. In a longer name the
// region follows the _ or -, and an encoding or @ modifier after it is ignored. What is not two
// letters gives an empty region: deu has three, Hans is a script of four, and D1 has a digit.
INSTANTIATE_TEST_SUITE_P(Locale, LocaleNames,
                         ::testing::Values(LocaleRow{"DE", "DE"}, LocaleRow{"jp", "JP"},
                                           LocaleRow{"de_DE.UTF-8", "DE"}, LocaleRow{"en-US", "US"},
                                           LocaleRow{"ca_ES@valencia", "ES"}, LocaleRow{"C", ""},
                                           LocaleRow{"POSIX", ""}, LocaleRow{"", ""},
                                           LocaleRow{"deu", ""}, LocaleRow{"zh_Hans", ""},
                                           LocaleRow{"D1", ""}));

}  // namespace
