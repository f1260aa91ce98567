/*
 * Holds a phone number and a postal address as texts, so leading zeros and plus signs are kept.
 */
#pragma once

#include <QString>

namespace ostrel {

class JsonFields;

struct MVK_MobileNumberVo {
    QString dialingCode;
    QString number;

    // The dialing code is accepted with or without its plus sign.
    bool IsIndian() const { return dialingCode == u"91" || dialingCode == u"+91"; }
    QString ToString() const { return dialingCode + u' ' + number; }

    void Fields(JsonFields& f);
};

struct MVK_AddressVo {
    QString address1;
    QString address2;
    QString city;
    QString postalCode;
    QString state;
    QString country;

    void Fields(JsonFields& f);
};

} // namespace ostrel
