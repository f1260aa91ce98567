#include "core/extensions/MVK_ValidationExtensions.h"

#include "core/logging/MVK_Debug.h"
#include "platform/json/Json.h"

#include <QRegularExpression>

namespace ostrel {
namespace {

const QString englishCharactersRegex = "[a-zA-Z ]";
const QRegularExpression emailRegex(R"(^\w+([-+.']\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*$)",
                                    QRegularExpression::CaseInsensitiveOption
                                        | QRegularExpression::UseUnicodePropertiesOption);
const QRegularExpression ifscRegex("^[A-Z]{4}0[A-Z0-9]{6}$");
const QRegularExpression accountNumberRegex("^[0-9]{9,18}$");
const QRegularExpression upiRegex("^[a-zA-Z0-9.-]{2,256}@[a-zA-Z]{2,64}$");
const QRegularExpression pinCodeRegex("^[1-9]{1}[0-9]{5}$");
const QRegularExpression referralCodeRegex("^(?=.*[A-Z])([A-Z0-9]){8}$");
const QRegularExpression couponCodeRegex("^(?=.*[0-9])(?=.*[A-Z])([A-Z0-9-])*$");
const QRegularExpression aadhaarNumberRegex("^[2-9]{1}[0-9]{11}$");

bool IsUnchanged(const QString& currentValue, const QString& previousValue)
{
    return currentValue.compare(previousValue, Qt::CaseInsensitive) == 0;
}

} // namespace

bool MVK_ValidationExtensions::IsValidInput(const QString& currentValue)
{
    return !currentValue.isEmpty();
}

bool MVK_ValidationExtensions::IsValidInput(const QString& currentValue, const QString& previousValue)
{
    return IsValidInput(currentValue) && !IsUnchanged(currentValue, previousValue);
}

bool MVK_ValidationExtensions::IsValidEmailInput(const QString& currentValue)
{
    return IsValidEmail(currentValue);
}

bool MVK_ValidationExtensions::IsValidEmailInput(const QString& currentValue, const QString& previousValue)
{
    return IsValidInput(currentValue) && (IsUnchanged(currentValue, previousValue) || IsValidEmail(currentValue));
}

bool MVK_ValidationExtensions::IsValidEmail(const QString& currentValue)
{
    return currentValue.contains(emailRegex);
}

bool MVK_ValidationExtensions::IsValidIFSCCode(const QString& currentValue)
{
    return currentValue.contains(ifscRegex);
}

bool MVK_ValidationExtensions::IsValidAccountNumber(const QString& currentValue)
{
    return currentValue.contains(accountNumberRegex);
}

bool MVK_ValidationExtensions::IsValidUPI(const QString& currentValue)
{
    return currentValue.contains(upiRegex);
}

bool MVK_ValidationExtensions::IsValidPinCode(const QString& currentValue)
{
    return currentValue.contains(pinCodeRegex);
}

bool MVK_ValidationExtensions::IsValidReferralCode(const QString& currentValue)
{
    return currentValue.contains(referralCodeRegex);
}

bool MVK_ValidationExtensions::IsValidCouponCode(const QString& currentValue)
{
    return currentValue.contains(couponCodeRegex);
}

bool MVK_ValidationExtensions::IsValidAadhaarNumber(const QString& currentValue)
{
    return currentValue.contains(aadhaarNumberRegex);
}

bool MVK_ValidationExtensions::IsValidJSON(const QString& currentValue)
{
    try {
        Json::Parse(currentValue);
        return true;
    } catch (const JsonError& error) {
        MVK_Debug::LogErrorFormat("<MVK_ValidationExtensions/IsValidJSON> Exception: {0}\n{1}", error.what(),
                                  currentValue);
        return false;
    }
}

QString MVK_ValidationExtensions::RemoveNonEnglishCharacters(const QString& currentValue)
{
    static const QRegularExpression english(englishCharactersRegex);
    QString kept("");
    for (const QRegularExpressionMatch& character : english.globalMatch(currentValue))
        kept += character.capturedView();
    return kept;
}

} // namespace ostrel
