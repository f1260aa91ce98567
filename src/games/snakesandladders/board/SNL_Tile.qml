import QtQuick
import Ostrel.Ui
import Ostrel.SnakesAndLadders

SNL_TileView {
    id: tile

    tileImage: face
    tileText: number
    width: 96
    height: 96

    Rectangle {
        id: face

        property bool dark: false

        anchors.fill: parent
        anchors.margins: 2
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: face.dark ? "#8EE0E6" : "#FFF8E4" }
            GradientStop { position: 1; color: face.dark ? "#5CC6D0" : "#F6E4B8" }
        }
        border { width: 2; color: face.dark ? "#3AA9B5" : "#E2C88A" }
    }

    Label {
        id: number

        anchors { left: parent.left; top: parent.top; leftMargin: 9; topMargin: 4 }
        fontSize: Theme.fontSmall
        bold: true
        color: "#0B3440"
    }
}
