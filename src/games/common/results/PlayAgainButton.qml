import QtQuick
import QtQuick.Layouts
import Ostrel.Games
import Ostrel.Ui

PlayAgainCountdown {
    playAgainButton: again
    playAgainFiller: filler
    secondsText: seconds
    waitingIcon: waiting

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
        Icon { id: waiting; visible: false; anchors.centerIn: filler; side: 42; weight: 3; name: "rotate-ccw"; color: again.label.color }
    }
}
