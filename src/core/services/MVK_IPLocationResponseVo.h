#pragma once

#include "platform/json/JsonFields.h"

namespace ostrel {

/// Where the IP-geolocation service places the device's public address, which is `query`.
struct MVK_IPLocationResponseVo {
    QString status;
    QString country;
    QString countryCode;
    QString region;
    QString regionName;
    QString city;
    QString zip;
    QString lat;
    QString lon;
    QString timezone;
    QString query;

    void Fields(JsonFields& f)
    {
        f("status", status)("country", country)("countryCode", countryCode)("region", region);
        f("regionName", regionName)("city", city)("zip", zip)("lat", lat)("lon", lon);
        f("timezone", timezone)("query", query);
    }
};

} // namespace ostrel
