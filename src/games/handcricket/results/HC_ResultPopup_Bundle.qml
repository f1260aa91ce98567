import QtQuick
import QtQuick.Layouts
import Ostrel.Games
import Ostrel.Ui
import Ostrel.HandCricket

// The result over the field: the outcome, the room, both scores, and the ways on.
HC_ResultPopupView {
    id: result

    winObject: winFrame
    lostObject: lostFrame
    titleText: title
    roomCodeText: roomCode
    resultPlayersData: [row1, row2]
    playAgain: again
    homeButton: home
    rateUsButton: rateUs
    feedbackButton: feedback
    confettiParticles: confetti
    width: 1080
    height: 1920

    // The table's own texts must not show through the result's.
    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.ground, 0.97) }

    Rectangle {
        id: winFrame

        anchors.fill: parent
        color: "transparent"
        border.width: 18
        border.color: Theme.alpha(Theme.gold, 0.7)
        radius: Theme.radiusLarge
    }

    Rectangle {
        id: lostFrame

        anchors.fill: parent
        color: "transparent"
        border.width: 18
        border.color: Theme.alpha(Theme.danger, 0.5)
        radius: Theme.radiusLarge
    }

    Confetti { id: confetti; anchors.fill: parent }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: 144 }
        spacing: Theme.gap

        Surface {
            implicitHeight: 156
            radius: Theme.radiusLarge
            color: winFrame.visible ? Theme.gold : "#5B7FD6"
            glossy: true
            edgeWidth: 4
            lip: 10
            shadow: 42
            shadowColor: Theme.alpha(color, 0.5)
            Layout.fillWidth: true

            Heading { id: title; anchors { fill: parent; margins: Theme.gap; bottomMargin: 10 + Theme.gap } align: Qt.AlignCenter; fitted: true; fontSize: Theme.fontHuge; color: Theme.inkOn(parent.color) }
        }

        Row {
            spacing: 9
            Layout.alignment: Qt.AlignHCenter

            Caption { height: 48; key: "HC_Result_503" }
            Caption { id: roomCode; width: Math.min(implicitWidth, 600); height: 48; bold: true; fitted: true; color: Theme.text }
        }

        Card {
            sunken: true
            padding: Theme.gap
            spacing: Theme.gapSmall
            Layout.fillWidth: true

            Item {
                implicitHeight: 48
                Layout.fillWidth: true

                Caption { x: 144; height: 48; key: "Result_502" }
                Caption { x: winnings.x - width; width: 180; height: 48; key: "Result_503"; align: Qt.AlignHCenter }
                Caption { id: winnings; x: parent.width - width - Theme.gapLarge; width: 228; height: 48; key: "Result_504"; align: Qt.AlignRight }
            }

            ResultRow { id: row1 }
            ResultRow { id: row2 }
        }

        Item { Layout.fillHeight: true }

        PlayAgainButton { id: again }

        ButtonRow {
            Button { id: home; icon: "house"; key: "Home_001"; kind: Button.Secondary; color: "#5B7FD6" }
            Button { id: feedback; icon: "message-square-text"; key: "Result_505"; kind: Button.Outline }
            Button { id: rateUs; icon: "star"; key: "Confirmation_040"; kind: Button.Outline }
        }
    }
}
