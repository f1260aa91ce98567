import QtQuick
import Ostrel.Ui
import Ostrel.Games

// The avatar is at the screen's edge and the die towards its middle. The card lights up while it holds the die.
// Only the profile takes a press; the rest is disabled, so that Qt's delivery of every press passes it over.
SeatCardBase {
    id: card

    property bool mirrored: false
    property bool dark: false
    readonly property bool active: die.visible
    readonly property alias diceTray: tray
    readonly property color deep: Qt.rgba(color.r ** 2, color.g ** 2, color.b ** 2, 1)
    // Below the lives, for a game's score.
    readonly property rect scoreArea: Qt.rect(hearts.x, 72, hearts.width, 60)

    function fromEdge(distance, size) { return mirrored ? width - distance - size : distance }

    usernameText: name
    userProfilePic: avatar
    profileButton: profile
    lives: [life1.heart, life2.heart, life3.heart]
    dice: die
    occuredDice: [rolled1, rolled2, rolled3]
    diceDisappear: puff
    timerImage: ring
    timerText: seconds
    playerLeft: leftMark
    width: 432
    height: 216

    component Life: Icon {
        readonly property alias heart: heart

        name: "heart"
        side: 36
        color: Theme.alpha(Theme.text, 0.35)
        fillColor: Theme.alpha(Theme.ground, 0.5)

        Icon { id: heart; name: "heart"; side: 36; color: "#FFD9DE"; fillColor: "#FF3355"; weight: 1.5 }
    }

    component RolledDie: Die { width: 42; height: 42; visible: false }

    Surface {
        anchors.fill: parent
        enabled: false
        color: card.dark ? "#1E1945" : Theme.card
        edgeWidth: 4
        edgeColor: card.color
        shadow: 15
    }

    Surface {
        anchors.fill: parent
        enabled: false
        color: Qt.darker(card.deep, 1.25)
        colorEnd: Qt.darker(card.deep, 1.9)
        edgeWidth: 6
        edgeColor: Theme.mix(card.color, Theme.text, 0.6)
        shadow: 36
        shadowColor: Theme.mix(card.color, Theme.text, 0.25)
        opacity: card.active ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 200 } }
    }

    TapArea {
        id: profile

        x: card.fromEdge(15, width)
        y: 15
        width: 138
        height: 138
        Accessible.name: name.plainText

        Rectangle { anchors.fill: parent; enabled: false; radius: width / 2; color: Theme.alpha(Theme.ground, 0.8) }
        Avatar { id: avatar; anchors.centerIn: parent; enabled: false; side: 102; ringColor: card.color }
        Ring { id: ring; anchors.fill: parent; enabled: false; fillAmount: 0 }

        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -6 }
            enabled: false
            width: 78
            height: 39
            radius: height / 2
            color: "#07031A"
            // A game whose ring tells no seconds shows no empty pill.
            opacity: ring.fillAmount > 0 && seconds.plainText !== "" ? 1 : 0

            Label { id: seconds; anchors.fill: parent; align: Qt.AlignCenter; fitted: true; bold: true; fontSize: Theme.fontSmall }
        }
    }

    Row {
        id: hearts

        enabled: false
        x: card.fromEdge(159, width)
        y: 27

        Life { id: life1 }
        Life { id: life2 }
        Life { id: life3 }
    }

    Label {
        id: name

        enabled: false
        x: card.fromEdge(Theme.gap, width)
        y: 159
        width: 243
        height: 45
        align: card.mirrored ? Qt.AlignRight : Qt.AlignLeft
        fitted: true
        bold: true
        fontSize: Theme.fontSmall
    }

    Row {
        anchors.horizontalCenter: tray.horizontalCenter
        y: 161
        enabled: false
        spacing: 6

        RolledDie { id: rolled1 }
        RolledDie { id: rolled2 }
        RolledDie { id: rolled3 }
    }

    Surface {
        id: tray

        enabled: false
        x: card.fromEdge(276, width)
        y: 15
        width: 141
        height: 138
        radius: 27
        color: Theme.alpha(Theme.ground, 0.9)
        colorEnd: Theme.alpha(Theme.well, 0.6)
        edgeWidth: 3
        edgeColor: Theme.alpha(Theme.text, card.active ? 0.5 : 0.12)

        Icon { anchors.centerIn: parent; visible: !card.active; name: "dices"; side: 66; color: Theme.alpha(Theme.text, 0.16) }
        Die { id: die; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; width: 96; height: 96; visible: false }
        Burst { id: puff; anchors.centerIn: parent; source: Qt.resolvedUrl("../pieces/art/sparkle.svg") }
    }

    Rectangle {
        id: leftMark

        // Also over what a game adds to the card.
        z: 1
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.alpha(Theme.ground, 0.72)
        visible: false

        Badge {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.gap
            rotation: -6
            key: "Board_501"
            icon: "log-out"
            color: Theme.red

            NumberAnimation on scale { from: 2.2; to: 1.2; duration: 350; easing.type: Easing.OutBack; running: leftMark.visible }
        }
    }
}
