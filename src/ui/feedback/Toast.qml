import QtQuick
import Ostrel.Ui

ToastBase {
    id: toast

    anchors.fill: parent
    onRequested: markup => {
        message.text = markup
        stay.restart()
    }

    Surface {
        id: plate

        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.86 * parent.height - height + (1 - opacity) * Theme.gapLarge
        width: message.width + 2 * Theme.margin
        height: message.height + 2 * Theme.gapLarge
        opacity: 0
        visible: opacity > 0
        radius: Theme.radiusLarge
        color: Theme.text
        colorEnd: Theme.mix(Theme.text, Theme.textMuted, 0.6)
        shadow: 30

        Label {
            id: message

            objectName: "toastText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, toast.width - 4 * Theme.margin)
            align: Qt.AlignCenter
            color: Theme.groundLight
            Accessible.role: Accessible.AlertMessage
        }
    }

    SequentialAnimation {
        id: stay

        NumberAnimation { target: plate; property: "opacity"; to: 1; duration: 180; easing.type: Easing.OutQuad }
        // Qt times a lone PauseAnimation by the wall, not by our clock.
        NumberAnimation { target: plate; property: "opacity"; to: 1; duration: 3000 }
        NumberAnimation { target: plate; property: "opacity"; to: 0; duration: 300 }
    }
}
