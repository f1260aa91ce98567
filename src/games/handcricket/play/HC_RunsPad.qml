import QtQuick
import Ostrel.Ui
import Ostrel.HandCricket

// Six numbers to pick from, each with the picks it has left, and the ball's timer above them.
HC_RunsPadView {
    id: pad

    numberButtons: [run1, run2, run3, run4, run5, run6]
    numberButtonImages: [run1.face, run2.face, run3.face, run4.face, run5.face, run6.face]
    runsLimitText: [run1.picksLeft, run2.picksLeft, run3.picksLeft, run4.picksLeft, run5.picksLeft, run6.picksLeft]
    timerImage: ring
    turnTimerText: seconds
    width: 1032
    height: 470

    component RunsButton: TapArea {
        id: button

        property int runs: 1
        readonly property alias face: plate
        readonly property alias picksLeft: picks

        width: 300
        height: 150
        radius: 36
        // Dimmed while no pick is asked for, but for the one just picked.
        disabledOpacity: plate.selected ? 1 : 0.7
        Accessible.name: String(runs)

        Surface {
            id: plate

            property bool selected: false

            anchors.fill: parent
            radius: 36
            color: selected ? Theme.highlight : "#2F6BD8"
            colorEnd: selected ? "#D9B300" : "#163A8C"
            edgeWidth: 3
            edgeColor: selected ? "#FFF7B0" : "#A5C6FF"
            lip: 9
            shadow: 12

            Label {
                anchors { left: parent.left; leftMargin: 36; verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
                text: String(button.runs)
                fontSize: Theme.fontHuge
                bold: true
                color: plate.selected ? "#3A2A00" : Theme.text
            }

            Rectangle {
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
                width: 96
                height: 60
                radius: 30
                color: Theme.alpha(Theme.ground, 0.55)

                Row {
                    anchors.centerIn: parent
                    spacing: 3

                    Label { text: "×"; fontSize: Theme.fontSmall; color: Theme.textMuted; anchors.verticalCenter: parent.verticalCenter }
                    Label { id: picks; text: "2"; fontSize: Theme.fontBody; bold: true; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 120

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.alpha(Theme.ground, 0.85) }
        Ring { id: ring; anchors.fill: parent; fillAmount: 0 }
        Label { id: seconds; anchors.centerIn: parent; text: "0"; fontSize: Theme.fontLarge; bold: true }
    }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 144
        columns: 3
        spacing: 24

        RunsButton { id: run1; runs: 1 }
        RunsButton { id: run2; runs: 2 }
        RunsButton { id: run3; runs: 3 }
        RunsButton { id: run4; runs: 4 }
        RunsButton { id: run5; runs: 5 }
        RunsButton { id: run6; runs: 6 }
    }
}
