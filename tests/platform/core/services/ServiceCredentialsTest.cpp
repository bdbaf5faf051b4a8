/*
 * Checks how service keys are accepted, loaded and kept out of print. A table of made-up values
 * first runs through the shape rule alone. The fixture then writes a services file into a folder
 * of its own and loads it through a lookup backed by a map, so a test sets environment values
 * without touching the real environment. Tests that check the log must create their capture before
 * loading, because it hears only what is logged while it lives.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "platform/core/Log.hpp"
#include "platform/core/PosixFileSystem.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Storage.hpp"
#include "platform/core/services/ServiceCredentials.hpp"
#include "support/TempFolder.hpp"

namespace {

using Platform::Credential;
using Platform::ServiceCredentials;

struct ShapeCase {
    const char* name;
    Credential credential;
    std::string value;
    bool accepted;
};

class CredentialShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CredentialShapeTest, ChecksLengthAndAlphabet) {
    const ShapeCase& c = GetParam();
    EXPECT_EQ(Platform::HasShape(c.credential, c.value), c.accepted) << c.value;
}

// Rows that test the alphabet keep the length right, so that only one rule can refuse them: 85
// letters and a dash make 86 characters, just like the accepted key with its underscore. The three
// long public keys are likewise all 392 characters (390 + 2, 200 + 1 + 191, 389 + 3) and differ in
// where the padding stands and how much there is.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CredentialShapeTest,
    ::testing::Values(
        ShapeCase{"SdkKey", Credential::AdSdkKey, std::string(85, 'a') + "_", true},
        ShapeCase{"SdkKeyShort", Credential::AdSdkKey, std::string(85, 'a'), false},
        ShapeCase{"SdkKeyDash", Credential::AdSdkKey, std::string(85, 'a') + "-", false},
        ShapeCase{"Unit", Credential::InterstitialUnit, "0123456789abcdef", true},
        ShapeCase{"UnitUpper", Credential::RewardedVideoUnit, "0123456789ABCDEF", false},
        ShapeCase{"UnitLong", Credential::RewardedVideoUnit, "0123456789abcdef0", false},
        ShapeCase{"DevKey", Credential::AttributionDevKey, std::string(22, 'Z'), true},
        ShapeCase{"DevKeyUnderscore", Credential::AttributionDevKey, std::string(21, 'Z') + "_",
                  false},
        ShapeCase{"PublicKeyPadded", Credential::StorePublicKey,
                  std::string(390, '+') + "==", true},
        ShapeCase{"PublicKeyPadInside", Credential::StorePublicKey,
                  std::string(200, 'A') + "=" + std::string(191, 'A'), false},
        ShapeCase{"PublicKeyThreePads", Credential::StorePublicKey,
                  std::string(389, 'A') + "===", false},
        ShapeCase{"ApiKey", Credential::GeolocationApiKey, std::string(56, 'f'), true},
        ShapeCase{"ApiKeyEmpty", Credential::GeolocationApiKey, "", false}),
    [](const auto& row) { return std::string(row.param.name); });

struct Logged {
    std::string text;
    // The text is declared before the sink, so it exists before the first line can arrive and
    // outlives the sink. The lambda holds this object's address, so a Logged must stay where it
    // was built.
    Platform::ScopedLogSink sink{[this](Platform::LogLevel, std::string_view line) {
        text.append(line);
        text.push_back('\n');
    }};
};

class ServiceCredentialsFileTest : public ::testing::Test {
protected:
    std::filesystem::path folder_ = TestSupport::MakeTestFolder("credentials");
    std::filesystem::path file_ = folder_ / "services.json";
    Platform::PosixFileSystem files_;
    // The transparent comparator lets the lookup search by string_view without building a string.
    std::map<std::string, std::string, std::less<>> environment_;

    ServiceCredentials Load() {
        return ServiceCredentials::Load(
            files_, file_, [this](std::string_view name) -> std::optional<std::string> {
                const auto found = environment_.find(name);
                if (found == environment_.end())
                    return std::nullopt;
                return found->second;
            });
    }
    void Write(const std::string& text) {
        // A fatal assertion in a helper leaves only the helper; the calling test is marked failed
        // but runs on.
        ASSERT_TRUE(Platform::Storage::WriteAllText(file_, text));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
};

TEST_F(ServiceCredentialsFileTest, TestFileGivesEveryServiceItsKeyAndTheLogNoValue) {
    Platform::Random random(7);
    const std::string text = ServiceCredentials::TestFileText(random);
    Write(text);
    Logged logged;
    const ServiceCredentials credentials = Load();
    for (const auto& shape : Platform::CredentialShapes()) {
        const Platform::Secret* secret = credentials.Get(shape.credential);
        ASSERT_NE(secret, nullptr) << shape.setting;
        EXPECT_NE(text.find(secret->Reveal()), std::string::npos);
        std::ostringstream printed;
        printed << *secret;
        EXPECT_EQ(printed.str(), "***");
    }
    EXPECT_EQ(logged.text, "");
}

TEST_F(ServiceCredentialsFileTest, MalformedKeyNamesItsSettingNotItsValue) {
    const std::string wrongUnit = "0123456789ABCDEF";  // upper case
    // The two settings fail for different reasons: the first is text in the wrong alphabet, the
    // second a number where text is needed.
    Write(R"({"interstitialUnit": ")" + wrongUnit + R"(", "rvUnit": 12})");
    Logged logged;
    const ServiceCredentials credentials = Load();
    EXPECT_FALSE(credentials.Has(Credential::InterstitialUnit));
    EXPECT_FALSE(credentials.Has(Credential::RewardedVideoUnit));
    EXPECT_NE(logged.text.find("\"interstitialUnit\""), std::string::npos) << logged.text;
    EXPECT_NE(logged.text.find("\"rvUnit\" in the services file is not a text"), std::string::npos);
    EXPECT_EQ(logged.text.find(wrongUnit), std::string::npos) << logged.text;
}

TEST_F(ServiceCredentialsFileTest, EnvironmentWinsOverTheFile) {
    Write(R"({"geolocationApiKey": ")" + std::string(56, 'a') + R"("})");
    // Both values have a valid shape and differ only in their letter, so the one that comes back
    // shows which source won.
    environment_["BRAWNEX_GEOLOCATION_API_KEY"] = std::string(56, 'b');
    const ServiceCredentials credentials = Load();
    ASSERT_TRUE(credentials.Has(Credential::GeolocationApiKey));
    EXPECT_EQ(credentials.Get(Credential::GeolocationApiKey)->Reveal(), std::string(56, 'b'));
}

TEST_F(ServiceCredentialsFileTest, BrokenOrMissingFileLeavesServicesOffWithoutFailing) {
    for (const std::string text : {"", "not json", "[1, 2]", R"({"sdkKey": )"}) {
        Write(text);
        // A new capture each round keeps an earlier round's message from satisfying this round's
        // check.
        Logged logged;
        const ServiceCredentials credentials = Load();
        for (const auto& shape : Platform::CredentialShapes()) {
            EXPECT_FALSE(credentials.Has(shape.credential)) << text;
        }
        EXPECT_NE(logged.text.find("not a JSON object"), std::string::npos) << text;
    }
    // The last broken text is still on disk here, so it has to go before the missing-file case can
    // be tried.
    std::filesystem::remove(file_);
    Logged logged;
    EXPECT_FALSE(Load().Has(Credential::AdSdkKey));
    EXPECT_NE(logged.text.find("\"sdkKey\" is not set"), std::string::npos);
}

}  // namespace
