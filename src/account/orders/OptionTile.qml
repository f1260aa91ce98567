import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Ui

// One of a few ways to go on: a picture, a name and a hint.
TapArea {
    property alias art: picture.source
    property alias key: name.key
    property alias hintKey: hint.key

    implicitHeight: 348
    Layout.fillWidth: true
    Accessible.name: name.plainText

    Surface { anchors.fill: parent; radius: Theme.radius; color: Theme.mix(Theme.cardLight, Theme.accent, 0.35); colorEnd: Theme.card; edgeWidth: 3; lip: 8; shadow: 18 }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap; bottomMargin: 30 }
        spacing: 0

        Picture { id: picture; Layout.fillWidth: true; Layout.fillHeight: true; Layout.bottomMargin: 6 }
        Heading { id: name; align: Qt.AlignHCenter; fitted: true }
        Caption { id: hint; align: Qt.AlignHCenter; fitted: true }
    }
}
