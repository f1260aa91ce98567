#pragma once

#include <QString>

namespace ostrel {

/// Checks of what the player types. An empty text passes none of them.
inline namespace MVK_ValidationExtensions {

bool IsValidInput(const QString& currentValue);
/// Also requires a change other than of letter case.
bool IsValidInput(const QString& currentValue, const QString& previousValue);
bool IsValidEmailInput(const QString& currentValue);
/// Also accepts the previous value, whatever it is.
bool IsValidEmailInput(const QString& currentValue, const QString& previousValue);

bool IsValidEmail(const QString& currentValue);
bool IsValidIFSCCode(const QString& currentValue);
bool IsValidAccountNumber(const QString& currentValue);
bool IsValidUPI(const QString& currentValue);
bool IsValidPinCode(const QString& currentValue);
bool IsValidReferralCode(const QString& currentValue);
bool IsValidCouponCode(const QString& currentValue);
bool IsValidAadhaarNumber(const QString& currentValue);

/// Logs an error when the text is not one JSON value.
bool IsValidJSON(const QString& currentValue);

/// Keeps only the letters a to z, in either case, and blanks.
QString RemoveNonEnglishCharacters(const QString& currentValue);

} // namespace MVK_ValidationExtensions

} // namespace ostrel
