import QtQuick
import QtQuick.Layouts
import Ostrel.Jinsor
import Ostrel.Ui

// The betting window: the seconds left and a bar, over the sky.
JNS_TimerView {
    slider: bar
    countdownGroup: group
    secondsText: seconds

    Card {
        id: group

        anchors.centerIn: parent
        width: 720
        visible: false
        color: Theme.alpha(Theme.ground, 0.85)
        spacing: Theme.gapSmall

        Label { key: "JNS_Screen_504"; align: Qt.AlignHCenter; color: Theme.textMuted }
        Heading { id: seconds; fontSize: Theme.fontHuge; bold: true; align: Qt.AlignHCenter; color: Theme.highlight }
        ProgressBar { id: bar; maximum: 1; color: JNS_GameplayAssets.accent }
    }
}
