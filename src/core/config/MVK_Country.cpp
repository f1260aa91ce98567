/*
 * Completes a country from built-in tables and finds its flag. Initialize matches the country by
 * name, fills the gaps that the configuration left, and then takes the restricted states out of
 * the choice. Values from the configuration win over the tables, so a country can be changed
 * remotely without a new build.
 */
#include "core/config/MVK_Country.h"

#include "platform/json/JsonFields.h"
#include "platform/text/Format.h"

#include <QFile>
#include <QRegularExpression>

namespace ostrel {
namespace {

// Plain character pointers let the whole table be constexpr; the texts become QStrings only when
// they are copied into a country. The length is text too, like the field it fills.
struct KnownCountry {
    const char* name;
    const char* countryCode;
    const char* dialingCode;
    const char* mobileNumberLength;
};

constexpr KnownCountry KnownCountries[] = {
    {"Argentina", "ar", "54", "10"},   {"Bangladesh", "bd", "880", "10"}, {"Bolivia", "bo", "591", "8"},
    {"Brazil", "br", "55", "10"},      {"Cambodia", "kh", "855", "8"},    {"Chile", "cl", "56", "9"},
    {"Colombia", "co", "57", "10"},    {"Costa Rica", "cr", "506", "8"},  {"Dominican Republic", "do", "1", "10"},
    {"Ecuador", "ec", "593", "8"},     {"Egypt", "eg", "20", "9"},        {"El Salvador", "sv", "503", "11"},
    {"Ghana", "gh", "233", "9"},       {"Guatemala", "gt", "502", "8"},   {"India", "in", "91", "10"},
    {"Kenya", "ke", "254", "10"},      {"Mexico", "mx", "52", "10"},      {"Myanmar", "mm", "95", "9"},
    {"Nepal", "np", "977", "9"},       {"Nigeria", "ng", "234", "10"},    {"Pakistan", "pk", "92", "10"},
    {"Panama", "pa", "507", "8"},      {"Paraguay", "py", "595", "9"},    {"Peru", "pe", "51", "11"},
    {"South Africa", "za", "27", "9"}, {"Tanzania", "tz", "255", "9"},    {"Tunisia", "tn", "216", "8"},
    {"Uganda", "ug", "256", "9"},      {"Uruguay", "uy", "598", "11"},    {"Uzbekistan", "uz", "998", "9"},
    {"Zambia", "zm", "260", "9"},
};

/// The first entry is the prompt of the state choice.
const QStringList IndianStates = {
    "Select your state",
    "Andaman and Nicobar Islands",
    "Andhra Pradesh",
    "Arunachal Pradesh",
    "Assam",
    "Bihar",
    "Chandigarh",
    "Chhattisgarh",
    "Dadra and Nagar Haveli",
    "Daman and Diu",
    "Delhi",
    "Goa",
    "Gujarat",
    "Haryana",
    "Himachal Pradesh",
    "Jammu and Kashmir",
    "Jharkhand",
    "Karnataka",
    "Kerala",
    "Ladakh",
    "Lakshadweep",
    "Madhya Pradesh",
    "Maharashtra",
    "Manipur",
    "Meghalaya",
    "Mizoram",
    "Nagaland",
    "Odisha",
    "Puducherry",
    "Punjab",
    "Rajasthan",
    "Sikkim",
    "Tamil Nadu",
    "Telangana",
    "Tripura",
    "Uttar Pradesh",
    "Uttarakhand",
    "West Bengal",
};

// The spelling must equal that in IndianStates, because Initialize removes states by comparing
// whole names.
const QStringList RestrictedIndianStates = {"Andhra Pradesh", "Assam",      "Nagaland", "Odisha",
                                            "Sikkim",         "Tamil Nadu", "Telangana"};

void FillIfAbsent(QString& field, const char* value)
{
    // Null means absent. A field that is present but empty is not null, and is kept.
    if (field.isNull())
        field = value;
}

} // namespace

void MVK_Country::Initialize()
{
    for (const KnownCountry& known : KnownCountries) {
        // The comparison is exact, case included: "india" matches nothing and keeps its gaps. For
        // "India" without further fields the result is "in", "91" and "10".
        if (name != known.name)
            continue;
        FillIfAbsent(countryCode, known.countryCode);
        FillIfAbsent(dialingCode, known.dialingCode);
        FillIfAbsent(mobileNumberLength, known.mobileNumberLength);
    }
    // Unlike the text fields, an empty list counts as absent here, so a configuration can't clear
    // the states of India by sending an empty list.
    if (name == "India" && states.isEmpty())
        states = IndianStates;
    if (name == "India" && restrictedStates.isEmpty())
        restrictedStates = RestrictedIndianStates;
    // Must follow both fillings, or the built-in states would keep their restricted entries. With
    // both defaults, 38 entries less 7 leave 31, the prompt included. It runs for other countries
    // as well, and a name that isn't in the list is passed over.
    for (const QString& state : std::as_const(restrictedStates))
        states.removeOne(state);
}

QUrl MVK_Country::GetFlagSprite() const
{
    // The code becomes part of a resource path, so the whole text must be two letters; slashes,
    // dots and a trailing line break are refused.
    static const QRegularExpression twoLetters(R"(\A[A-Za-z]{2}\z)");
    const QString path = Format(":/ui/flags/{0}.svg", countryCode.toLower());
    // QFile knows resources by ":/" and QUrl by "qrc:/", so "IN" is looked up as
    // ":/ui/flags/in.svg" and returned as "qrc:/ui/flags/in.svg".
    return countryCode.contains(twoLetters) && QFile::exists(path) ? QUrl("qrc" + path) : QUrl();
}

void MVK_Country::Fields(JsonFields& f)
{
    f("name", name)("countryCode", countryCode)("dialingCode", dialingCode)("mobileNumberLength", mobileNumberLength);
    f("cashBundles", cashBundles)("coinBundles", coinBundles)("states", states)("restrictedStates", restrictedStates);
}

} // namespace ostrel
