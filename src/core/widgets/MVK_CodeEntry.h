#pragma once

#include "ui/fields/Field.h"

namespace ostrel {

/// A field for a one-time password, skinned as `CodeEntry`: one box for each digit.
/// The wait before another password may be asked for is an `MVK_Countdown`.
class MVK_CodeEntry : public Field {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int OTP_CHARACTER_LIMIT = 6;

    explicit MVK_CodeEntry(QQuickItem* parent = nullptr)
        : Field(parent)
    {
        SetContentType(Content::Digits);
        SetCharacterLimit(OTP_CHARACTER_LIMIT);
    }

    bool IsComplete() const { return Text().size() == OTP_CHARACTER_LIMIT; }
};

} // namespace ostrel
