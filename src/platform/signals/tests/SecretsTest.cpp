/*
 * Checks MaskSecrets from both sides with whole lines: secrets in JSON, query, header and bare
 * form must be masked, and harmless lines that resemble them must come back unchanged.
 */
#include "platform/signals/Secrets.h"

namespace ostrel::test {

TEST(Secrets, AreMaskedInEveryFormTheyTravelIn)
{
    // The ten digits of mobileNo stay, as a bare number is masked only at twelve.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"mobileNo":"9876543210","otp":"123456"})", R"({"mobileNo":"9876543210","otp":"***"})"},
        {R"({"accessToken": "a\"b", "n": 1})", R"({"accessToken": "***", "n": 1})"},
        {R"({"otp":123456,"aadhaarId":"1"})", R"({"otp":***,"aadhaarId":"***"})"},
        {R"({"data":"{\"accountNumber\":\"0012345\"}"})", R"({"data":"{\"accountNumber\":\"***\"}"})"},
        {"GET /coupons?skip=0&key=abc123&limit=5", "GET /coupons?skip=0&key=***&limit=5"},
        {"Authorization: Bearer opaque-token", "Authorization: Bearer ***"},
        {"https://chat.test/#eyJhbGciOiJ9.eyJleHAiOjF9.c2ln end", "https://chat.test/#*** end"},
        {"2345 6789 0123 and ABCDE1234F are taken", "*** and *** are taken"},
        {R"({"UPI_ID":"a@b"})", R"({"UPI_ID":"***"})"},
        // Beyond ASCII, case is folded too: the Kelvin sign is a "k".
        {"{\"to\u212Aen\":\"abc\"}", "{\"to\u212Aen\":\"***\"}"},
    };
    for (const auto& [line, masked] : cases)
        EXPECT_EQ(MaskSecrets(line).toStdString(), masked);
}

TEST(Secrets, LeaveOrdinaryLinesReadable)
{
    // Near misses: the time begins with 1, not 2 to 9; "span" has no word boundary before "pan";
    // isKey holds neither a string nor a number; a hyphen stands before the id's last twelve
    // digits.
    for (const char* line : {"Missing text key: Wallet_014", R"({"time":1767225600000,"span":"3","isKey":true})",
                             "table 550e8400-e29b-41d4-a716-446655440000", "<MVK_VerifyOtpCommand/Execute>"})
        EXPECT_EQ(MaskSecrets(line).toStdString(), line);
}

} // namespace ostrel::test
