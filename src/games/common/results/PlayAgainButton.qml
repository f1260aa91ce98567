import QtQuick
import QtQuick.Layouts
import Ostrel.Games
import Ostrel.Ui

PlayAgainCountdown {
    playAgainButton: again
    playAgainFiller: filler
    secondsText: seconds

    implicitWidth: 600
    implicitHeight: 144
    Layout.fillWidth: true

    Button {
        id: again

        anchors.fill: parent
        key: "Result_501"

        Ring {
            id: filler

            x: Theme.gapLarge
            anchors.verticalCenter: parent.verticalCenter
            width: 90
            height: 90
            tint: Theme.text
        }

        Heading { id: seconds; anchors.centerIn: filler; color: again.label.color; fontSize: Theme.fontBody }
    }
}
