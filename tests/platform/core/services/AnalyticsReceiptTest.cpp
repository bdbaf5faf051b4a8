// The receipt of a purchase record, decoded for its validation: the good
// form, and each way a receipt can fail to hold its signed data.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/services/AnalyticsReceipt.hpp"

namespace {

// Runs DecodeReceipt on purchase receipts, which wrap JSON as text inside JSON: the receipt's
// Payload is a text that holds an object, and that object's json member is again a text. The good
// receipt must give back the inner purchase data and the signature unchanged, and the others must
// be refused with a reason that tells which layer failed.
TEST(AnalyticsReceipt, DecodesThePurchaseDataAndItsSignature) {
    const auto parts = Platform::DecodeReceipt(
        R"({"Store":"GooglePlay","TransactionID":"GPA.1",)"
        R"("Payload":"{\"json\":\"{\\\"orderId\\\":\\\"GPA.1\\\"}\",\"signature\":\"c2ln\"}"})");
    ASSERT_TRUE(parts.ok()) << parts.error().Text();
    EXPECT_EQ(parts->purchaseData, R"({"orderId":"GPA.1"})");
    EXPECT_EQ(parts->signature, "c2ln");
}

TEST(AnalyticsReceipt, RefusesWhatHoldsNoSignedData) {
    struct Row {
        const char* name;
        std::string receipt;
        const char* why;
    };
    // The rows work inwards, from a receipt that does not parse to a Payload that lacks a text. In
    // the last one the receipt itself is valid JSON and only its Payload, 100 opening brackets, is
    // not, so the reason must name the Payload.
    const Row rows[] = {
        {"empty", "", "not JSON"},
        {"not JSON", "receipt", "not JSON"},
        {"cut short", R"({"Payload":)", "not JSON"},
        {"a list", R"(["Payload"])", "not a JSON object"},
        {"no Payload", R"({"Store":"GooglePlay"})", "no \"Payload\" text"},
        {"Payload not text", R"({"Payload":{"json":"{}","signature":"c2ln"}})",
         "no \"Payload\" text"},
        {"Payload not JSON", R"({"Payload":"json=1"})", "\"Payload\" is not JSON"},
        {"Payload a number", R"({"Payload":"12"})", "\"Payload\" is not a JSON object"},
        {"no json", R"({"Payload":"{\"signature\":\"c2ln\"}"})", "no \"json\" text"},
        {"json not text", R"({"Payload":"{\"json\":{},\"signature\":\"c2ln\"}"})",
         "no \"json\" text"},
        {"no signature", R"({"Payload":"{\"json\":\"{}\"}"})", "no \"signature\" text"},
        {"signature not text", R"({"Payload":"{\"json\":\"{}\",\"signature\":7}"})",
         "no \"signature\" text"},
        {"nested past the limit", R"({"Payload":")" + std::string(100, '[') + "\"}",
         "\"Payload\" is not JSON"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto parts = Platform::DecodeReceipt(row.receipt);
        // Ends the test at a receipt wrongly accepted, as there would be no error to read.
        ASSERT_FALSE(parts.ok());
        EXPECT_NE(parts.error().Text().find(row.why), std::string::npos) << parts.error().Text();
    }
}

}  // namespace
