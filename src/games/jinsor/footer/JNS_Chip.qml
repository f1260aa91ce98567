import QtQuick
import Ostrel.Ui

// A quick stake, which adds its amount.
Button {
    kind: Button.Secondary
    compact: true
    fontSize: Theme.fontBody
    padding: Theme.gap
    color: Theme.cardLight
}
