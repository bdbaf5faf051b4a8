// The launch against a real HTTP server on 127.0.0.1: which law a locale and
// a geolocation answer give, which consent screen opens, how a broken answer
// fails, and that consent outlives the launch.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>

#include "LaunchFixture.hpp"
#include "game/launch/ATTController.hpp"
#include "game/launch/MobileDevelopingKit.hpp"
#include "platform/cloud/FakeRemoteConfigService.hpp"
#include "platform/net/LocalServer.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace Launch = Brawnex::Scripts::LoadingSceneRelated;
using TestSupport::FastLaunchSettings;

// The geolocation service's stand-in: one path per kind of answer; every
// request is counted per path, and its `api-key` is kept.
class GeolocationServer {
public:
    // httplib matches a request against the handlers registered here, so all routes are in place
    // before Start() at the end lets requests arrive.
    GeolocationServer() {
        Answer("/us-ca", R"({"country_code":"US","region_code":"CA","city":"Fresno"})");
        Answer("/us-ny", R"({"country_code":"US","region_code":"NY"})");
        Answer("/jp", R"({"country_code":"JP","region_code":"13"})");
        Answer("/de", R"({"country_code":"DE","region_code":"BE"})");
        Answer("/not-json", "<html><body>Service unavailable</body></html>");
        Answer("/array", R"([{"country_code":"US","region_code":"CA"}])");
        Answer("/empty", R"({"country_code":"US","region_code":""})");
        Answer("/no-region", R"({"country_code":"US"})");
        // The region is valid JSON but a number, so this body passes a syntax check and can be
        // refused only by a check of the value's type.
        Answer("/number-region", R"({"country_code":"US","region_code":6})");
        // The pad makes the body longer than 4096 bytes, while the fixture's settings cap it at
        // 1024. Apart from its length it is a good California answer, so only the size limit can
        // turn it into UNKNOWN.
        Answer("/big", R"({"country_code":"US","region_code":"CA","pad":")" +
                           std::string(4096, 'x') + "\"}");
        server.server.Get("/500", [this](const httplib::Request& req, httplib::Response& res) {
            Count("/500", req);
            res.status = 500;
            res.set_content("internal error", "text/plain");
        });
        // The target is the same path, so following it never ends by itself; the client's
        // maxRedirects, 2 in the fixture's settings, has to stop it.
        server.server.Get("/loop", [this](const httplib::Request& req, httplib::Response& res) {
            Count("/loop", req);
            res.set_redirect("/loop");
        });
        server.Start();
    }

    std::string Url(const std::string& path) const { return server.Url(path); }
    // No handler here counts "/slow", so its number comes from the counter of the local server
    // itself. For a path that was not requested, operator[] inserts and returns 0, which is why
    // this method is not const.
    int Requests(const std::string& path) {
        std::lock_guard lock(mutex_);
        return path == "/slow" ? server.requests.load() : counts_[path];
    }
    std::string LastKey() {
        std::lock_guard lock(mutex_);
        return lastKey_;
    }

    TestSupport::LocalServer server;

private:
    // The handler runs long after this call has returned, so it captures path and body by value.
    // It also keeps `this`, so the object must stay where it was built.
    void Answer(const std::string& path, std::string body) {
        server.server.Get(path,
                          [this, path, body](const httplib::Request& req, httplib::Response& res) {
                              Count(path, req);
                              res.set_content(body, "application/json");
                          });
    }
    // Runs on httplib's worker threads while the test thread reads, hence the lock. Handlers call
    // it before they fill in the response, so once the client has an answer, its request is
    // already counted.
    void Count(const std::string& path, const httplib::Request& req) {
        std::lock_guard lock(mutex_);
        ++counts_[path];
        // A redirect to the bare path drops the query; the first request had it.
        if (req.has_param("api-key")) {
            lastKey_ = req.get_param_value("api-key");
        }
    }
    // Guards counts_ and lastKey_, which the handlers write and the test thread reads through
    // Requests() and LastKey().
    std::mutex mutex_;
    std::map<std::string, int> counts_;
    std::string lastKey_;
};

class LaunchTest : public ::testing::Test {
protected:
    // Runs after the test body has returned, so launches declared there are already destroyed and
    // no longer use the folder when it is removed.
    void TearDown() override { TestSupport::RemoveTestFolder(folder); }
    // GoogleTest builds a new fixture object for each test, so stored preferences do not leak
    // between tests. Two launches inside one test share this folder, and that is how the tests
    // check what is kept.
    std::filesystem::path folder = TestSupport::MakeTestFolder("launch");
};

// ---- geolocation: a "US" locale asks the service which state ----

struct GeolocationRow {
    // Becomes the end of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    const char* path;
    const char* law;     // stored afterwards
    const char* screen;  // "CCPACanvas" or "" (no screen: the launch goes on)
    const char* region;  // stored afterwards; "" when the answer was refused
};

class GeolocationAnswers : public LaunchTest,
                           public ::testing::WithParamInterface<GeolocationRow> {};

// Each row launches with the locale "US", so differences in the law come from the service's answer
// alone. A refused answer must leave the same state as an HTTP 500: law UNKNOWN, no region, no
// screen, and a launch that goes on.
TEST_P(GeolocationAnswers, DecideTheLawOrFailLikeAnHttpError) {
    const GeolocationRow& row = GetParam();
    // Declared before the launch so that it is destroyed after it; the client never outlives the
    // server it talks to.
    GeolocationServer server;
    TestSupport::Launch launch(folder, "US", server.Url(row.path));
    // Stops the test if the scene could not be built, since the checks below reach into its parts.
    ASSERT_TRUE(launch.scene.error.empty()) << launch.scene.error;
    launch.Settle();

    EXPECT_EQ(launch.Law(), row.law);
    EXPECT_EQ(launch.Screen(), row.screen);
    EXPECT_EQ(launch.Pref(Launch::PrefKeys::UserRegionCode), row.region);
    // A screen holds the switch until consent; without one the launch goes on.
    EXPECT_EQ(launch.scene.ReadyToSwitch(), std::string(row.screen).empty());
    // Holds for good and failed answers alike: a fetch flag left set would mean the request was
    // still pending when the launch settled.
    EXPECT_FALSE(launch.scene.consent->_isFetching);
    if (std::string(row.path) != "/slow") {  // the stand-in's own slow path keeps nothing
        EXPECT_EQ(server.LastKey(), TestSupport::kGeolocationKey);
    }
}

// The service's country wins over the locale: a "US" launch answered with "DE" gets GDPR and its
// screen. Within the US the region decides: "CA" gives CCPA, while "NY" gives NONE but is still
// stored. The other rows each break the answer in one way, by its syntax, shape, status, delay,
// region, redirects or size, and all end at UNKNOWN.
INSTANTIATE_TEST_SUITE_P(
    Launch, GeolocationAnswers,
    ::testing::Values(GeolocationRow{"California", "/us-ca", "CCPA", "CCPACanvas", "CA"},
                      GeolocationRow{"NewYork", "/us-ny", "NONE", "", "NY"},
                      GeolocationRow{"ServiceSaysGermany", "/de", "GDPR", "GDPRCanvas", "BE"},
                      GeolocationRow{"NotJson", "/not-json", "UNKNOWN", "", ""},
                      GeolocationRow{"NotAnObject", "/array", "UNKNOWN", "", ""},
                      GeolocationRow{"Http500", "/500", "UNKNOWN", "", ""},
                      GeolocationRow{"SlowerThanTheTimeout", "/slow", "UNKNOWN", "", ""},
                      GeolocationRow{"EmptyRegion", "/empty", "UNKNOWN", "", ""},
                      GeolocationRow{"NoRegion", "/no-region", "UNKNOWN", "", ""},
                      GeolocationRow{"RegionNotText", "/number-region", "UNKNOWN", "", ""},
                      GeolocationRow{"RedirectLoop", "/loop", "UNKNOWN", "", ""},
                      GeolocationRow{"OversizedBody", "/big", "UNKNOWN", "", ""}),
    [](const auto& p) { return std::string(p.param.name); });

// Checks both the limit on tries within one launch and that a failed result is stored like any
// other law, so the next launch does not try again.
TEST_F(LaunchTest, FailedTriesAreBoundedThenTheLawStaysUnknownForLaterLaunches) {
    GeolocationServer server;
    auto settings = FastLaunchSettings();
    settings.geolocationTries = 3;
    settings.geolocationRetrySeconds = 0.05f;
    {
        // The inner block destroys this launch before the next one starts, so the second can know
        // the law only from what is stored in the folder.
        TestSupport::Launch launch(folder, "US", server.Url("/500"), settings);
        launch.Settle();
        // The setting counts all tries, the first included: 3 means one request and two repeats,
        // not three repeats. The server's count and the element's own count must agree.
        EXPECT_EQ(server.Requests("/500"), 3);
        EXPECT_EQ(launch.scene.consent->GeolocationAttempts(), 3);
        EXPECT_EQ(launch.Law(), "UNKNOWN");
        EXPECT_TRUE(launch.scene.ReadyToSwitch());
    }
    // The stored law is reused: no request, no screen.
    TestSupport::Launch again(folder, "US", server.Url("/500"), settings);
    again.Settle();
    // The server lives across both launches and its counter is not reset, so an unchanged 3 means
    // that the second launch sent nothing.
    EXPECT_EQ(server.Requests("/500"), 3);
    EXPECT_EQ(again.Law(), "UNKNOWN");
    EXPECT_TRUE(again.scene.ReadyToSwitch());
}

// The last argument makes the credentials lookup return nothing. The address would answer with
// California, so UNKNOWN together with zero requests shows that the launch gave up before asking,
// not that an answer was refused.
TEST_F(LaunchTest, AMissingKeyFailsAtOnceWithoutARequest) {
    GeolocationServer server;
    TestSupport::Launch launch(folder, "US", server.Url("/us-ca"), FastLaunchSettings(), false);
    launch.Settle();
    EXPECT_EQ(server.Requests("/us-ca"), 0);
    EXPECT_EQ(launch.Law(), "UNKNOWN");
    EXPECT_TRUE(launch.scene.ReadyToSwitch());
}

// ---- locales ----

struct LocaleRow {
    const char* name;
    const char* locale;
    const char* law;
    const char* screen;
    int requests;  // to the geolocation service (answering Japan)
};

class Locales : public LaunchTest, public ::testing::WithParamInterface<LocaleRow> {};

// The service would answer Japan, which gives NONE, so a GDPR result can come only from the
// locale. The request count separates the two ways to NONE.
TEST_P(Locales, DecideTheLawWithoutAskingUnlessTheyMust) {
    const LocaleRow& row = GetParam();
    GeolocationServer server;
    TestSupport::Launch launch(folder, row.locale, server.Url("/jp"));
    launch.Settle();
    EXPECT_EQ(launch.Law(), row.law);
    EXPECT_EQ(launch.Screen(), row.screen);
    EXPECT_EQ(server.Requests("/jp"), row.requests);
    EXPECT_EQ(launch.scene.ReadyToSwitch(), std::string(row.screen).empty());
}

// "JP" and the empty locale end at the same law, NONE, but by different ways: the first needs 0
// requests, the second takes 1 and uses the country in the answer.
INSTANTIATE_TEST_SUITE_P(Launch, Locales,
                         ::testing::Values(LocaleRow{"Germany", "DE", "GDPR", "GDPRCanvas", 0},
                                           LocaleRow{"Britain", "GB", "GDPR", "GDPRCanvas", 0},
                                           LocaleRow{"Japan", "JP", "NONE", "", 0},
                                           // No country: the service's answer decides.
                                           LocaleRow{"None", "", "NONE", "", 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- the consent screen ----

TEST_F(LaunchTest, ValidateWorksOnlyWithBothSlidersOnAndConsentIsKept) {
    GeolocationServer server;
    {
        TestSupport::Launch launch(folder, "DE", server.Url("/jp"));
        launch.Settle();
        Launch::GDPRView* view = launch.scene.ConsentScreen();
        ASSERT_NE(view, nullptr);
        // A reference into the scene, valid only while this launch lives; the inner block keeps it
        // from being used after that.
        Platform::Button& validate = *view->validateBtn.Get();
        // Puts the whole screen in one string so that a failure shows all of it. std::to_string
        // writes floats with six decimals and a bool as 0 or 1, so "1.000000/0.000000 live=0
        // warning=1.000000" means first slider on, second off, button disabled and warning
        // visible.
        const auto state = [&] {
            return std::to_string(view->confirmSliderFill->GetFillAmount()) + "/" +
                   std::to_string(view->consentSliderFill->GetFillAmount()) +
                   " live=" + std::to_string(validate.interactable) +
                   " warning=" + std::to_string(view->warningText->alpha);
        };
        EXPECT_EQ(state(), "0.000000/0.000000 live=0 warning=1.000000");
        view->Validate();  // a disabled button's action does nothing
        view->confirmSlider->Click();
        EXPECT_EQ(state(), "1.000000/0.000000 live=0 warning=1.000000");
        // Called directly, past the button, with one slider on. Nothing may be granted by this
        // call or the one before; the check that IsGDPRGranted is still 0 covers both.
        view->Validate();
        view->consentSlider->Click();
        EXPECT_EQ(state(), "1.000000/1.000000 live=1 warning=0.000000");
        EXPECT_EQ(validate.GetComponent<Platform::Image>()->color, view->okColor);
        // A click toggles, so the second one takes the consent back, and button, colour and
        // warning must return to their earlier state.
        view->consentSlider->Click();  // off again
        EXPECT_EQ(state(), "1.000000/0.000000 live=0 warning=1.000000");
        EXPECT_EQ(validate.GetComponent<Platform::Image>()->color, view->greyColor);
        // Thirty frames are 0.5 s, ten times the minimum timer of 0.05 s, so the bar no longer
        // holds the switch and only the open screen can.
        launch.Frames(30);
        EXPECT_FALSE(launch.scene.ReadyToSwitch());
        EXPECT_EQ(launch.PrefInt(Launch::PrefKeys::IsGDPRGranted), 0);

        // The first slider has stayed on since its single click, so turning this one on again is
        // enough to enable the button.
        view->consentSlider->Click();
        validate.Click();
        // Read before another frame runs, so both values must be written during the click itself.
        EXPECT_EQ(launch.PrefInt(Launch::PrefKeys::IsGDPRGranted), 1);
        EXPECT_EQ(launch.PrefInt(Launch::PrefKeys::SdkBundleAgreement), 1);
        // Gives the launch frames to close the screen and finish the app-tracking step, which must
        // also be recorded as shown.
        launch.Frames(30);
        EXPECT_TRUE(launch.scene.ReadyToSwitch());
        EXPECT_EQ(launch.Screen(), "");
        EXPECT_EQ(launch.PrefInt(Launch::PrefKeys::IsAppTrackingShown), 1);
    }
    // The next launch on the same folder asks nothing and decides nothing.
    TestSupport::Launch next(folder, "DE", server.Url("/jp"));
    // The law is still GDPR, which opened the screen before; with consent stored, the same law no
    // longer does.
    next.Settle();
    EXPECT_EQ(next.Screen(), "");
    EXPECT_TRUE(next.scene.ReadyToSwitch());
    EXPECT_EQ(next.Law(), "GDPR");
    EXPECT_EQ(server.Requests("/jp"), 0);
}

TEST_F(LaunchTest, AnUnansweredLawScreenComesBackOnTheNextLaunch) {
    GeolocationServer server;
    {
        // The block ends with the screen open and no slider touched, so the law is stored but no
        // consent is.
        TestSupport::Launch launch(folder, "US", server.Url("/us-ca"));
        launch.Settle();
        EXPECT_EQ(launch.Screen(), "CCPACanvas");
    }
    TestSupport::Launch next(folder, "US", server.Url("/us-ca"));
    next.Settle();
    EXPECT_EQ(next.Screen(), "CCPACanvas");
    EXPECT_EQ(server.Requests("/us-ca"), 1);  // the law was kept; no second request
}

TEST_F(LaunchTest, ThePrivacyPolicyLinkOpensTheConfiguredPage) {
    // Nothing needs to answer at this address, because "FR" decides the law from the locale. If
    // the launch did ask, the failed request would give UNKNOWN and no screen, and the assertion
    // below would stop the test.
    TestSupport::Launch launch(folder, "FR", "https://127.0.0.1:1/unused");
    launch.Settle();
    ASSERT_NE(launch.scene.ConsentScreen(), nullptr);
    launch.scene.ConsentScreen()->privatePolicyLink->Click();
    EXPECT_EQ(launch.urls->lastOpened, launch.scene.settings.privacyPolicyUrl);
}

// ---- test switches ----

struct SwitchRow {
    const char* name;
    bool gdpr, ccpa;
    const char* screen;
};

class TestSwitches : public LaunchTest, public ::testing::WithParamInterface<SwitchRow> {};

// "JP" opens no screen by itself, as the "Off" row confirms, so a screen in the other rows comes
// from the switches alone.
TEST_P(TestSwitches, ForceTheirScreenWhateverTheLocale) {
    auto settings = FastLaunchSettings();
    settings.isTestGDPR = GetParam().gdpr;
    settings.isTestCCPA = GetParam().ccpa;
    TestSupport::Launch launch(folder, "JP", "https://127.0.0.1:1/unused", settings);
    launch.Settle();
    EXPECT_EQ(launch.Screen(), GetParam().screen);
}

// With both switches on, the CCPA screen wins over the GDPR one.
INSTANTIATE_TEST_SUITE_P(Launch, TestSwitches,
                         ::testing::Values(SwitchRow{"Off", false, false, ""},
                                           SwitchRow{"Gdpr", true, false, "GDPRCanvas"},
                                           SwitchRow{"GdprAndCcpa", true, true, "CCPACanvas"},
                                           SwitchRow{"Ccpa", false, true, "CCPACanvas"}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- bounded waits ----

TEST_F(LaunchTest, ACloudSuiteThatNeverAnswersHoldsTheSwitchOnlyUntilItsTimeout) {
    // The test has the service before the launch gets it, so its readiness is already set to Never
    // when the scene is built.
    auto cloud = std::make_shared<Platform::FakeRemoteConfigService>();
    cloud->readiness = Platform::FakeRemoteConfigService::Readiness::Never;
    TestSupport::Launch launch(folder, "JP", "https://127.0.0.1:1/unused", FastLaunchSettings(),
                               true, cloud);
    // 12 frames are 0.2 s: past the minimum timer of 0.05 s but short of the 0.5 s cloud timeout,
    // so only the suite can be holding the switch. The 40 further frames bring it to about 0.87 s.
    launch.Frames(12);  // the bar is full; the suite has not answered
    EXPECT_FALSE(launch.scene.ReadyToSwitch());
    launch.Frames(40);  // past the half-second bound
    EXPECT_TRUE(launch.scene.ReadyToSwitch());
}

TEST_F(LaunchTest, AnAppTrackingStepThatNeverReportsTimesOutAndIsNotRecorded) {
    TestSupport::Launch launch(folder, "JP", "https://127.0.0.1:1/unused");
    // An app-tracking object without its manager never raises its event.
    launch.scene.appTracking->loadAttManager = [&launch]() -> Platform::SceneObject* {
        return &launch.runtime.GetScene()->CreateObject("ATTManager");
    };
    launch.Frames(12);
    EXPECT_FALSE(launch.scene.ReadyToSwitch());
    launch.Frames(40);
    EXPECT_TRUE(launch.scene.ReadyToSwitch());
    // Letting the launch go on is not the same as having shown the step: the value stays 0 here,
    // while a step that ends normally stores 1.
    EXPECT_EQ(launch.PrefInt(Launch::PrefKeys::IsAppTrackingShown), 0);
}

// ---- store page and share ----

TEST_F(LaunchTest, RateUsOpensTheStorePageOfTheAppAndShareGoesToTheSheet) {
    TestSupport::Launch launch(folder, "JP", "https://127.0.0.1:1/unused");
    // The space is there on purpose: it must reach the address as %20, while the dots of the id
    // stay as they are.
    launch.scene.kit->PlayStoreID = "com.brawnex.idle fitness";
    launch.scene.kit->RateUs();
    EXPECT_EQ(launch.urls->lastOpened,
              "https://play.google.com/store/apps/details?id=com.brawnex.idle%20fitness");
    launch.scene.kit->Share();
    EXPECT_EQ(launch.shares->lastShared, "This is Title: I got Score 123 in game xyz");
}

}  // namespace
