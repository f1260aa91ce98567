import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.MegaTournament

// An entry's game: the board, the player's seat at the bottom left, and the moves left above it.
MT_GameRoot {
    id: scene

    readonly property bool dark: input.darkMode
    // The gameplay screen's bar lies over the top.
    readonly property real headerHeight: 200

    anchors.fill: parent

    Background { accent: MT_Look.accent }
    Rectangle { anchors.fill: parent; color: scene.dark ? "#05020F" : MT_Look.accent; opacity: scene.dark ? 0.72 : 0.22 }

    MT_BoardView {
        id: table

        board: megaBoard
        seats: [leftBottom, leftTop, rightTop, rightBottom]
        winAmountText: prize
        anchors.centerIn: parent
        anchors.verticalCenterOffset: scene.headerHeight / 2
        width: 1080
        height: 1720

        Board {
            id: megaBoard

            x: 16
            y: 256
            dark: scene.dark
            trailTemplate: MT_PawnTrail {
                width: 32
                height: 32
                trailImage: spark

                Rectangle { id: spark; anchors.fill: parent; radius: 16; color: Theme.alpha(MT_Look.accent, 0.6); border { width: 3; color: "white" } }
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: 300
            spacing: Theme.gapSmall

            Trophy { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: width }
            Caption { width: parent.width; key: "MT_GamePlay_013"; align: Qt.AlignHCenter; fitted: true }
            Label { id: prize; objectName: "winAmountText"; width: parent.width; align: Qt.AlignHCenter; fitted: true; bold: true; fontSize: Theme.fontLarge; color: Theme.highlight }
        }

        // Only the bottom left is taken; the other corners stay empty.
        MT_Seat { id: leftTop; objectName: "LTSeat"; x: 12; y: 9; visible: false; dark: scene.dark }
        MT_Seat { id: rightTop; objectName: "RTSeat"; x: rightBottom.x; y: leftTop.y; visible: false; dark: scene.dark }
        MT_Seat { id: rightBottom; objectName: "RBSeat"; x: table.width - width - leftTop.x; y: leftBottom.y; visible: false; dark: scene.dark }
        MT_Seat { id: leftBottom; objectName: "LBSeat"; x: leftTop.x; y: 1347; dark: scene.dark }
    }

    MT_GameInput {
        id: input

        readonly property real barY: 1584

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

            ButtonEffectBase {
                id: shine

                x: Theme.gap
                y: roll.tray.y
                width: roll.tray.width
                height: roll.tray.height
                sweepHighlight: SweepHighlightBase { id: sweep; rotation: 60; brightness: 0.6 }
                waveTransform: wave
                visible: input.prompt === BoardInput.Roll

                Rectangle { id: wave; anchors.fill: parent; radius: roll.tray.radius; color: "transparent"; border { width: 6; color: MT_Look.accent } }
                SweepBand { anchors.fill: parent; effect: sweep; radius: wave.radius }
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
            color: input.darkMode ? Theme.cardLight : MT_Look.accent
            compact: true
        }

        DiceChooser { id: chooser }
    }
}
