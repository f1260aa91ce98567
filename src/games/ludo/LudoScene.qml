import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.Ludo

KDO_GameRoot {
    id: scene

    readonly property bool dark: input.darkMode
    // The in-match screen lies over the top.
    readonly property real headerHeight: 200

    anchors.fill: parent

    Background { accent: Theme.blue }
    Rectangle { anchors.fill: parent; color: scene.dark ? "#05020F" : Theme.blue; opacity: scene.dark ? 0.72 : 0.3 }

    KDO_BoardView {
        id: table

        board: ludoBoard
        seats: [leftBottom, leftTop, rightTop, rightBottom]
        winAmountText: prize
        roundTimerPanel: clock
        roundTimer: clock.label
        roundlast10SecTimePanel: lastSeconds
        roundlast10SecTimeText: lastSecondsText
        anchors.centerIn: parent
        anchors.verticalCenterOffset: scene.headerHeight / 2
        width: 1080
        height: 1720

        // On even units, which are whole pixels in a window of half the size.
        Board {
            id: ludoBoard

            x: 16
            y: 256
            dark: scene.dark
            trailTemplate: KDO_PawnTrail {
                width: 36
                height: 36
                trailImage: ring

                Rectangle { id: ring; anchors.fill: parent; radius: 18; border { width: 4; color: "white" } }
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: leftTop.y + (leftTop.height - height) / 2
            width: 168

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: clock.visible ? 90 : 120
                height: width
                source: "board/art/trophy.svg"
            }
            Caption { width: parent.width; visible: !clock.visible; key: "Board_505"; align: Qt.AlignHCenter; fitted: true }
            Label { id: prize; width: parent.width; align: Qt.AlignHCenter; fitted: true; bold: true; fontSize: Theme.fontLarge; color: Theme.highlight }
            Badge {
                id: clock

                width: parent.width
                height: 54
                icon: "timer"
                color: lastSeconds.visible ? Theme.red : Theme.accent
            }
        }

        Surface {
            id: lastSeconds

            anchors.centerIn: ludoBoard
            width: 108
            height: 108
            radius: width / 2
            color: Theme.red
            edgeWidth: 5
            edgeColor: Theme.text
            shadow: 24
            visible: false

            Label {
                id: lastSecondsText

                anchors.fill: parent
                align: Qt.AlignCenter
                fitted: true
                bold: true
                fontSize: Theme.fontTitle
                onTextChanged: beat.restart()
            }
            NumberAnimation on scale { id: beat; from: 1.7; to: 1; duration: 400; easing.type: Easing.OutCubic; running: false }
        }

        LudoSeat { id: leftTop; objectName: "LTSeat"; x: 12; y: 9; atTop: true; dark: scene.dark }
        LudoSeat { id: rightTop; objectName: "RTSeat"; x: rightBottom.x; y: leftTop.y; atTop: true; mirrored: true; dark: scene.dark }
        LudoSeat { id: rightBottom; objectName: "RBSeat"; x: table.width - width - leftTop.x; y: leftBottom.y; mirrored: true; dark: scene.dark }
        LudoSeat { id: leftBottom; objectName: "LBSeat"; x: leftTop.x; y: 1347; dark: scene.dark }
    }

    KDO_GameInput {
        id: input

        readonly property real barY: 1584
        readonly property color buttonColor: darkMode ? Theme.cardLight : Theme.blue

        myDice: roll
        skipButton: skip
        diceChooser: chooser
        hintAnimationObject: hint
        diceEffect: shine
        anchors.fill: table

        ButtonBase {
            id: roll

            readonly property Item tray: leftBottom.diceTray

            x: leftBottom.x + tray.x - Theme.gap
            y: leftBottom.y
            width: tray.width + 2 * Theme.gap
            height: leftBottom.height
            Accessible.role: Accessible.Button
            Accessible.name: rollName.plainText

            Label { id: rollName; visible: false; key: "Board_506" }

            ButtonEffect {
                id: shine

                x: Theme.gap
                y: roll.tray.y
                width: roll.tray.width
                height: roll.tray.height
                radius: roll.tray.radius
                visible: input.prompt === BoardInput.Roll
            }
        }

        Item {
            id: hint

            x: leftBottom.x + leftBottom.width + Theme.gapSmall
            y: leftBottom.y + 30

            TapHint { visible: input.prompt === BoardInput.Roll }
        }

        TurnPrompt { x: 300; y: input.barY + Theme.gapSmall; width: 480; prompt: input.prompt }

        Button {
            id: skip

            x: 804
            y: input.barY
            width: 252
            key: "Board_504"
            icon: "skip-forward"
            kind: Button.Secondary
            color: input.buttonColor
            compact: true
        }

        DiceChooser { id: chooser }
    }

    ChatBar {
        anchors.fill: parent
        corner: Qt.point(input.x + Theme.gap, input.y + input.barY)
        color: input.buttonColor
    }
}
