import QtQuick
import Ostrel.Ui
import Ostrel.Games

// A card's two sides. Its marks, given as children, lie over both. A card takes its presses beside its face, so the
// face is disabled: Qt's delivery of every press passes over its dozen items.
CardFaceBase {
    id: face

    default property alias marks: markLayer.data
    readonly property color ink: face.joker || face.suit === "D" || face.suit === "H" ? "#D92645" : "#1B1433"
    readonly property url pip: ["C", "D", "H", "S"].indexOf(face.suit) < 0 || face.joker ? ""
        : face.pipPicture.toString() !== "" ? face.pipPicture : Qt.resolvedUrl("art/" + face.suit + ".svg")
    readonly property real corner: width * 0.1
    // The key of a game's own word in a joker's corner, in the player's language; none keeps the kit's English one.
    property string jokerKey: ""

    width: 170
    height: 236
    enabled: false

    Rectangle {
        x: face.width * 0.03
        y: face.height * 0.03
        width: face.width
        height: face.height
        radius: face.corner
        color: "#66000000"
    }

    Rectangle {
        anchors.fill: parent
        radius: face.corner
        visible: face.faceUp && !face.blank
        border.color: "#B9B2D6"
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFFFFF" }
            GradientStop { position: 1; color: "#E7E2F5" }
        }

        Label {
            id: rank

            x: face.width * 0.07
            y: face.height * 0.02
            width: face.width * 0.5
            height: face.height * 0.24
            visible: !face.joker
            text: face.rank
            color: face.ink
            bold: true
            fitted: true
            fontSize: Theme.fontLarge
        }

        Picture {
            x: face.width * 0.1
            y: face.height * 0.25
            width: face.width * 0.22
            height: width
            visible: !face.joker
            source: face.pip
        }

        Picture {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: face.width * 0.08
            width: face.width * 0.52
            height: width
            visible: !face.joker
            source: face.pip
        }

        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: face.height * 0.06
            width: face.width * 0.72
            height: width
            visible: face.joker
            source: face.pipPicture.toString() !== "" ? face.pipPicture : Qt.resolvedUrl("art/joker.svg")
        }

        Label {
            x: face.width * 0.07
            y: face.height * 0.02
            // Within the corner that a hand's next card leaves in sight, as the rank's text is.
            width: face.width * 0.28
            height: face.height * 0.2
            // A small card has no room for the word; its picture says it.
            visible: face.joker && face.width >= 120
            text: face.jokerKey === "" ? "JOKER" : ""
            key: face.jokerKey
            color: face.ink
            bold: true
            fitted: true
            fontSize: Theme.fontSmall
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: face.corner
        visible: !face.faceUp || face.blank
        border.color: "#FFCE1F"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#4A2BB0" }
            GradientStop { position: 1; color: "#22105A" }
        }

        Picture {
            anchors.fill: parent
            anchors.margins: face.width * 0.08
            fit: Picture.Stretch
            source: face.backPicture.toString() !== "" ? face.backPicture : Qt.resolvedUrl("art/back.svg")
        }
    }

    Item {
        id: markLayer

        anchors.fill: parent
    }
}
