import QtQuick
import QtQuick.Layouts
import Ostrel.Ludo
import Ostrel.Ui

KDO_GameManager {
    anchors.fill: parent
    waitingForPlayersScreen: waiting
    timerText: seconds

    Item {
        id: waiting

        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ground, 0.7) }
        InputBlocker { anchors.fill: parent }

        Card {
            anchors.centerIn: parent
            width: 780
            padding: Theme.margin
            spacing: Theme.gap

            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 216
                implicitHeight: 216

                Spinner { anchors.centerIn: parent; side: 216 }
                Heading { id: seconds; anchors.centerIn: parent; fontSize: Theme.fontHuge; color: Theme.highlight }
            }
            Heading { key: "KDO_Match_501"; align: Qt.AlignHCenter }
            Label { key: "KDO_Match_502"; align: Qt.AlignHCenter; color: Theme.textMuted }
        }
    }
}
