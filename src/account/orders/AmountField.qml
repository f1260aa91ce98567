import QtQuick
import Ostrel.Account
import Ostrel.Ui

// Its view calls `PrepareAmountField`.
Field {
    contentType: Field.Decimal
    characterLimit: 9
    fontSize: Theme.fontTitle
    color: Theme.highlight
}
