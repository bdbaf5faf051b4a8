// The events file's line: what the sink writes reads back as the same event,
// texts of any content stay on one line, and lines that are not events are
// refused with a reason.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/services/AnalyticsLine.hpp"

namespace {

using Platform::AnalyticsEvent;
using Platform::AnalyticsLine;
using Platform::AnalyticsService;

// Holds the writer and the reader of event lines to each other: an event goes through
// WriteAnalyticsLine and ReadAnalyticsLine and is compared with what went in. Hand-written lines
// then test the reader alone, first with members it has no use for, then with faults that it must
// refuse with a telling reason. Broken text and numbers that JSON cannot hold are the exception to
// the exact round trip, and the test for them spells out what comes back instead.
TEST(AnalyticsLine, ReadsBackWhatWasWritten) {
    // The rows cover each service and integer, text and floating parameters. The second has an
    // event value of 0.0 where the others have none, and the two must stay distinct after reading.
    const AnalyticsLine rows[] = {
        {"2026-12-23T09:00:00.000",
         "00ff",
         {AnalyticsService::Social, "tutorial_completed", {}, {}}},
        {"2026-12-23T09:00:01.250",
         "00ff",
         {AnalyticsService::Social,
          "daily_reward",
          0.0,
          {{"reward_day", std::int64_t{3}}, {"reward_id", "d"}, {"reward_type", "normal_claim"}}}},
        {"t",
         "r",
         {AnalyticsService::Cloud, "in_app_purchase", {}, {{"price", 1.99}, {"value", -0.5}}}},
        {"t", "r", {AnalyticsService::Attribution, "20th_rewarded", {}, {}}},
    };
    for (const AnalyticsLine& line : rows) {
        SCOPED_TRACE(line.event.name);
        const std::string text = Platform::WriteAnalyticsLine(line);
        const auto back = Platform::ReadAnalyticsLine(text);
        // Stops here on a refused line, since the next check reads the result's value.
        ASSERT_TRUE(back.ok()) << back.error().Text();
        EXPECT_EQ(*back, line);
    }
}

TEST(AnalyticsLine, AnyTextStaysOneLine) {
    // The string with a NUL is built with its length, because a plain literal would end at the NUL
    // and the test would miss it.
    const std::string texts[] = {
        R"(Is "HIIT" cardio?)",  "two\nlines\r\n",
        "tab\tand \\ backslash", std::string("nul\0in", 6),
        "caf\xC3\xA9",  // UTF-8
    };
    for (const std::string& question : texts) {
        SCOPED_TRACE(question);
        const AnalyticsLine line{
            "t",
            "r",
            {AnalyticsService::Cloud, "trivia_answered_correct", {}, {{"question", question}}}};
        const std::string text = Platform::WriteAnalyticsLine(line);
        // One event is one line of the file, so a raw break inside a text would split it into two
        // pieces that no longer parse. The comparison below shows that the escaped break is
        // restored on reading.
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_EQ(text.find('\r'), std::string::npos);
        const auto back = Platform::ReadAnalyticsLine(text);
        ASSERT_TRUE(back.ok()) << back.error().Text();
        EXPECT_EQ(*back, line);
    }
}

TEST(AnalyticsLine, MembersItDoesNotKnowAreSkipped) {
    // Unknown members sit at the top level, inside a parameter and after the list, some with
    // nested values. The line has no "value", so the event's value stays empty, and the service
    // letter A reads as Attribution.
    const auto line = Platform::ReadAnalyticsLine(
        R"({"v":2,"time":"t","extra":{"a":[1,{"b":null}]},"run":"r","service":"A","name":"n",)"
        R"("params":[{"key":"k","note":[true],"int":-3}],"tail":[]})");
    ASSERT_TRUE(line.ok()) << line.error().Text();
    EXPECT_EQ(*line,
              (AnalyticsLine{
                  "t", "r", {AnalyticsService::Attribution, "n", {}, {{"k", std::int64_t{-3}}}}}));
}

TEST(AnalyticsLine, BrokenUtf8AndNonFiniteNumbersStillMakeALine) {
    // The whole event cannot be compared here: NaN is not equal to itself, and the broken byte
    // does not come back as it was. So each field is checked on its own.
    const AnalyticsLine line{"t",
                             "r",
                             {AnalyticsService::Social,
                              "x",
                              NAN,
                              {{"question", std::string("bad \xFF byte")}, {"f", INFINITY}}}};
    const std::string text = Platform::WriteAnalyticsLine(line);
    const auto back = Platform::ReadAnalyticsLine(text);
    ASSERT_TRUE(back.ok()) << back.error().Text();
    // A lone FF byte is not valid UTF-8; it comes back as the replacement character U+FFFD, whose
    // UTF-8 form is EF BF BD.
    EXPECT_EQ(std::get<std::string>(back->event.params[0].value), "bad \xEF\xBF\xBD byte");
    // JSON has no infinity, so the sign and size are lost and the parameter reads as NaN. It is
    // still present and still a double.
    EXPECT_TRUE(std::isnan(std::get<double>(back->event.params[1].value)));
    EXPECT_TRUE(std::isnan(*back->event.value));
}

TEST(AnalyticsLine, RefusesLinesThatAreNotEvents) {
    // Each row pairs a line with a part of the reason it must give. Parameter faults carry the
    // index, as in "params[0]", so that the bad entry can be found. An integer parameter must be a
    // whole number: 1.5 is refused, not rounded.
    const std::pair<const char*, const char*> rows[] = {
        {"", "not JSON"},
        {"{\"time\":\"t\"", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {R"({"run":"r","service":"C","name":"n","params":[]})", "must be texts"},
        {R"({"time":"t","run":"r","service":"C","name":7,"params":[]})", "must be texts"},
        {R"({"time":"t","run":"r","service":"X","name":"n","params":[]})", "unknown service"},
        {R"({"time":"t","run":"r","service":"C","name":"n"})", "\"params\" must be a list"},
        {R"({"time":"t","run":"r","service":"C","name":"n","params":{}})", "must be a list"},
        {R"({"time":"t","run":"r","service":"S","name":"n","value":"0","params":[]})",
         "\"value\" is not a number"},
        {R"({"time":"t","run":"r","service":"C","name":"n","params":[3]})",
         "params[0]: not an object"},
        {R"({"time":"t","run":"r","service":"C","name":"n","params":[{"text":"v"}]})",
         "params[0]: no \"key\" text"},
        {R"({"time":"t","run":"r","service":"C","name":"n","params":[{"key":"k"}]})",
         "no \"text\", \"int\" or \"float\" value"},
        {R"({"time":"t","run":"r","service":"C","name":"n","params":[{"key":"k","int":1.5}]})",
         "\"int\" is not an integer"},
        {R"({"time":"t","run":"r","service":"C","name":"n","params":[{"key":"k","float":"1"}]})",
         "\"float\" is not a number"},
        {R"({"time":"t","run":"r","service":"C","name":"n","params":[[1]]})",
         "params[0]: not an object"},
        {R"({"time":"t","run":"r","service":"C","name":"n","params":[{"key":"k","int":[1]}]})",
         "\"int\" is not an integer"},
        {R"({"time":"t","run":"r","service":"C","name":"n","extra":[[[[1]]]],"params":[]})",
         "not JSON: nested deeper"},
        {R"({"time":"t","run":"r","service":"C","name":"n","params":[]} trailing)", "not JSON"},
    };
    for (const auto& [text, why] : rows) {
        SCOPED_TRACE(text);
        const auto line = Platform::ReadAnalyticsLine(text);
        ASSERT_FALSE(line.ok());
        // Searching for a part leaves the rest of the message free to change; the full text is
        // printed when the part is missing.
        EXPECT_NE(line.error().Text().find(why), std::string::npos) << line.error().Text();
    }
}

}  // namespace
