import QtQuick
import QtQuick.Layouts
import Ostrel.Callbreak
import Ostrel.Games
import Ostrel.Ui

// What both forms of the result share. `columns` is 1 in portrait, where the buttons lie under the standings, and 2
// in landscape, where they lie beside them.
Item {
    id: layout

    property int columns: 1
    property bool won: winFrame.visible

    readonly property alias title: title
    readonly property alias roomCode: roomCode
    readonly property list<ResultPlayerData> rows: [row1, row2, row3, row4]
    readonly property alias winFrame: winFrame
    readonly property alias lostFrame: lostFrame
    readonly property alias again: again
    readonly property alias scoreboard: scoreboard
    readonly property alias home: home
    readonly property alias feedback: feedback
    readonly property alias rateUs: rateUs
    readonly property alias confetti: confetti

    anchors.fill: parent

    Background { accent: TKO_GameplayAssets.accent }

    // The frames light the whole screen in the colour of the outcome.
    Rectangle {
        id: winFrame

        anchors.fill: parent
        visible: false
        color: "transparent"
        border.width: 18
        border.color: Theme.alpha(Theme.gold, 0.7)
        radius: Theme.radiusLarge
    }

    Rectangle {
        id: lostFrame

        anchors.fill: parent
        visible: false
        color: "transparent"
        border.width: 18
        border.color: Theme.alpha(Theme.danger, 0.5)
        radius: Theme.radiusLarge
    }

    Confetti { id: confetti; anchors.fill: parent }

    GridLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: layout.columns > 1 ? Theme.margin : 144 }
        columns: layout.columns
        columnSpacing: Theme.margin
        rowSpacing: Theme.gap

        // In landscape the standings take the larger share of the width.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Layout.preferredWidth: 11
            Layout.alignment: Qt.AlignTop

            Surface {
                implicitHeight: 156
                radius: Theme.radiusLarge
                color: layout.won ? Theme.gold : TKO_GameplayAssets.accent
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

                Caption { height: 48; key: "TKO_Result_501" }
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
                ResultRow { id: row3 }
                ResultRow { id: row4 }
            }
        }

        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Layout.preferredWidth: 9
            Layout.alignment: layout.columns > 1 ? Qt.AlignVCenter : Qt.AlignTop

            PlayAgainButton { id: again }

            Button { id: scoreboard; icon: "list-ordered"; key: "TKO_Scoreboard_501"; kind: Button.Secondary; color: TKO_GameplayAssets.accent; Layout.fillWidth: true }

            ButtonRow {
                Button { id: home; icon: "house"; key: "Home_001"; kind: Button.Secondary; color: TKO_GameplayAssets.accent }
                Button { id: feedback; icon: "message-square-text"; key: "Result_505"; kind: Button.Outline }
                Button { id: rateUs; visible: false; icon: "star"; key: "Confirmation_040"; kind: Button.Outline }
            }
        }
    }
}
