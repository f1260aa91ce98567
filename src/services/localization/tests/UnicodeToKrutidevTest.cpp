#include "services/localization/MVK_UnicodeToKrutidev.h"

#include <gtest/gtest.h>

namespace ostrel::services {

TEST(UnicodeToKrutidev, Converts)
{
    const std::pair<QString, std::string> cases[] = {
        // The short i moves in front of its consonant or conjunct.
        {"हिंदी", "fganh"},
        {"किताब", "fdrkc"},
        {"स्थिति", "fLFkfr"},
        // The reph moves behind its syllable.
        {"कर्म", "deZ"},
        {"धर्म", "/keZ"},
        {"शर्तें", "'krsaZ"},
        {"खेलें", "[ksysa"},
        {"वॉलेट", "o‚ysV"},
        {"चैट चौका", "pSV pkSdk"},
        {"भाषा कष्ट", "Hkk\"kk d\"V"},
        {"'अ' ' \"अ\"", "^v* ^ ßvÞ"},
        {"१२३ 123", "ƒ„… 123"},
        {"x ग", "Û x"},
        {"क् क", "d~ d"},
        // Signs with nothing to attach to.
        {"", ""},
        {"िक", "िd"},
        {"्कि", "~fd"},
        {"र्क", "j~d"},
        {"कर्", "dj~"},
    };
    for (const auto& [unicode, legacy] : cases)
        EXPECT_EQ(MVK_UnicodeToKrutidev::UnicodeToKrutiDev(unicode).toStdString(), legacy) << unicode.toStdString();
}

} // namespace ostrel::services
