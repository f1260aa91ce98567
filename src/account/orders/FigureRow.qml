import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Ui

// A name on the left and its figure on the right.
RowLayout {
    property alias key: name.key
    readonly property alias figure: value

    spacing: Theme.gap

    Label { id: name; color: Theme.textMuted; Layout.fillWidth: true }
    Label { id: value; bold: true }
}
