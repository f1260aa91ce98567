import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Games
import Ostrel.Rummy
import Ostrel.Ui

// The table in landscape: the others round the top of the felt, the own seat at the bottom left with the hand along
// the bottom; the closed deck with the wild card under it, the open pile and the finish slot in the middle.
MYO_GameplayScreenView {
    id: screen

    readonly property point centre: Qt.point(width / 2, 470)

    playerSeatsView: [own, left, topLeft, top, topRight, right]
    pairSeatsView: [own, top]
    roomcodeText: roomCode
    variationText: variation
    pointVariationPanel: pointPlate
    pointValueText: pointValue
    tableFrame: frame
    ruleButton: rules
    tabledeckContainer: decks
    closedeckContainer: maker
    wildCardCell: wildCell
    openDeckCardCell: openCell
    closeDeckCardCell: closedCell
    finishDeckCardCell: finishCell
    gamePlayInputView: buttons

    DragTable {
        anchors.fill: parent

        Background { accent: MYO_Look.accent }

        // The felt.
        Rectangle {
            x: screen.centre.x - width / 2
            y: screen.centre.y - height / 2 - 20
            width: 1300
            height: 560
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: MYO_Look.felt }
                GradientStop { position: 1; color: MYO_Look.feltDark }
            }
            border.color: Qt.darker(MYO_Look.gold, 1.6)
            border.width: 10
        }

        RowLayout {
            // The frame's back button and wallet plate sit at its ends.
            z: 11
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            spacing: Theme.gap

            Item { Layout.preferredWidth: Theme.target; Layout.preferredHeight: Theme.target }

            Column {
                Layout.preferredWidth: Math.min(Math.max(variation.implicitWidth, roomCode.implicitWidth), 420)

                Caption { id: variation; bold: true; color: Theme.text; fitted: true; width: parent.width }
                Caption { id: roomCode; fitted: true; width: parent.width }
            }

            Surface {
                id: pointPlate

                implicitWidth: pointValue.implicitWidth + 2 * Theme.gap
                implicitHeight: 72
                radius: 36
                color: Theme.alpha(Theme.ground, 0.85)
                edgeColor: MYO_Look.gold
                edgeWidth: 2
                visible: false

                Label { id: pointValue; anchors.centerIn: parent; bold: true; color: MYO_Look.gold }
            }

            // Keeps the top seat clear of the header: the point value stays beside the table's name.
            Item { Layout.fillWidth: true }

            IconButton { id: rules; icon: "book-open"; key: "MYO_Gameplay_506" }
            IconButton { id: settingsButton; icon: "settings"; key: "MYO_Gameplay_507" }
            Item { Layout.preferredWidth: frame.wallet ? 300 : 0; Layout.preferredHeight: Theme.target }
        }

        // The decks, shown once a deal has begun.
        Item {
            id: decks

            anchors.fill: parent
            visible: false

            MYO_WildCardCell {
                id: wildCell

                objectName: "WildCardCell"
                // Upright and half under the closed deck, so that its rank and wild mark show beside it.
                x: screen.centre.x - 500
                y: screen.centre.y - 150
                width: 230
                height: 320
                scale: 0.7
            }

            MYO_CloseDeckCardCell {
                id: closedCell

                objectName: "CloseDeckCardCell"
                x: screen.centre.x - 390
                y: screen.centre.y - 190
                width: 230
                height: 320
                scale: 0.75
                highlightImage: closedGlow
                mButton: closedTap

                // The pile of backs that the closed deck shows.
                Repeater {
                    model: 3

                    // The backs that every face-down card shows.
                    CardFace {
                        required property int index

                        x: index * 5
                        y: -index * 5
                        width: 230
                        height: 320
                        // Once: the look's values do not change.
                        Component.onCompleted: backPicture = MYO_GameplayAssets.cardSprites.cardBackSprite
                    }
                }

                Rectangle { id: closedGlow; anchors { fill: parent; margins: -14 } radius: 30; color: "transparent"; border.color: MYO_Look.gold; border.width: 10; opacity: 0 }
                TapArea { id: closedTap; anchors.fill: parent; Accessible.name: "closedDeck" }
            }

            MYO_OpenDeckCardCell {
                id: openCell

                objectName: "OpenDeckCardCell"
                x: screen.centre.x - 115
                y: screen.centre.y - 190
                width: 230
                height: 320
                scale: 0.75
                highlightImage: openGlow
                mButton: openTap
                dropArea: openDrop

                Rectangle { anchors.fill: parent; radius: 22; color: Theme.alpha(Theme.ground, 0.3); border.color: Theme.alpha(Theme.text, 0.3); border.width: 3 }
                Rectangle { id: openGlow; anchors { fill: parent; margins: -14 } radius: 30; color: "transparent"; border.color: MYO_Look.gold; border.width: 10; opacity: 0; z: 2 }
                TapArea { id: openTap; anchors.fill: parent; z: 3; Accessible.name: "openDeck" }
                DropTarget { id: openDrop; anchors.fill: parent }
            }

            MYO_FinishCardCell {
                id: finishCell

                objectName: "FinishCardCell"
                x: screen.centre.x + 160
                y: screen.centre.y - 190
                width: 230
                height: 320
                scale: 0.75
                highlightImage: finishGlow
                dropArea: finishDrop

                Rectangle {
                    anchors.fill: parent
                    radius: 22
                    color: Theme.alpha(Theme.ground, 0.3)
                    border.color: Theme.alpha(MYO_Look.gold, 0.6)
                    border.width: 4

                    Caption { anchors { fill: parent; margins: 20 } key: "MYO_Gameplay_508"; align: Qt.AlignCenter; fitted: true; color: MYO_Look.gold }
                }
                Rectangle { id: finishGlow; anchors { fill: parent; margins: -14 } radius: 30; color: "transparent"; border.color: MYO_Look.gold; border.width: 10; opacity: 0; z: 2 }
                DropTarget { id: finishDrop; anchors.fill: parent }
            }
        }

        // New cards and groups are made here, on the closed deck, and leave from it.
        Item { id: maker; x: closedCell.x; y: closedCell.y; z: 4 }

        MYO_PlayerSeat { id: left; x: 70; y: 360 }
        MYO_PlayerSeat { id: topLeft; x: 360; y: 140 }
        MYO_PlayerSeat { id: top; x: (screen.width - width) / 2; y: 100 }
        MYO_PlayerSeat { id: topRight; x: screen.width - width - 360; y: 140 }
        MYO_PlayerSeat { id: right; x: screen.width - width - 70; y: 360 }

        MYO_PlayerSeat {
            id: own

            own: true
            x: 40
            y: screen.height - 260
            z: 5
            handAt: Qt.point(230, -250)
            handScale: 0.8
            handRoom: screen.width - x - handAt.x - Theme.gap
        }

        MYO_GamePlayInput {
            id: buttons

            x: screen.width - width - Theme.gap
            y: screen.height - 500
            z: 6
        }

        // Both bubbles centre themselves in their width.
        // Between the decks and the hand, and left of the play buttons, which it must never cover.
        MYO_TableDialog { x: 120; width: 1160; y: screen.centre.y + 155; z: 7 }
        MYO_PlayerDialog { width: screen.width; y: screen.centre.y - 60; z: 7 }

        MYO_DiscardViewer { anchors.fill: parent; buttonAt: Qt.point(screen.centre.x + 410, screen.centre.y - 40); shown: decks.visible; z: 9 }

        MYO_MatchingView {
            matchingText: matching
            tableInfoText: matchingTable
            tableInfoLabels: matchingLabels
            matchingCanvas: matchingCard

            anchors.fill: parent
            z: 8

            Surface {
                id: matchingCard

                x: screen.centre.x - width / 2
                y: screen.centre.y - height / 2
                width: 760
                height: matchingColumn.implicitHeight + 2 * Theme.gapLarge
                radius: Theme.radiusLarge
                color: Theme.alpha(Theme.ground, 0.92)
                edgeColor: MYO_Look.accent
                edgeWidth: 4
                visible: false

                Column {
                    id: matchingColumn

                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.gapLarge
                    spacing: Theme.gap

                    Spinner { anchors.horizontalCenter: parent.horizontalCenter }
                    Heading { id: matching; width: parent.width; align: Qt.AlignHCenter }
                    // Labels and values in two columns, lined up on their separators.
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gapSmall

                        Label { id: matchingLabels; align: Qt.AlignRight; color: Theme.textMuted; fontSize: Theme.fontSmall; visible: text !== "" }
                        Label {
                            id: matchingTable

                            // Room for a line whose glyphs lay out a little wider than the font measures them, which would wrap.
                            width: matchingLabels.visible ? implicitWidth + Theme.gapSmall : matchingColumn.width
                            align: matchingLabels.visible ? Qt.AlignLeft : Qt.AlignHCenter
                            color: Theme.textMuted
                            fontSize: Theme.fontSmall
                        }
                    }
                }
            }
        }

        MYO_RoundView {
            roundText: roundMessage
            roundCanvas: roundBanner

            anchors.fill: parent
            z: 8

            Surface {
                id: roundBanner

                x: screen.centre.x - width / 2
                y: screen.centre.y - height / 2
                width: 700
                height: 200
                radius: Theme.radiusLarge
                color: MYO_Look.accent
                glossy: true
                edgeWidth: 4
                lip: 8
                visible: false

                Heading { id: roundMessage; anchors { fill: parent; margins: Theme.gap } align: Qt.AlignCenter; fitted: true; color: Theme.inkOn(MYO_Look.accent) }
            }
        }
    }

    TableFrame { id: frame; loadingKey: "MYO_Gameplay_012"; accent: MYO_Look.accent }

    // Under the top bar on the right, clear of the seats and of the play buttons.
    MYO_ChatPopup { corner: Qt.point(screen.width - Theme.gap, 250) }

    MYO_SettingsView {
        settings: matchSettings
        settingsButton: settingsButton

        anchors.fill: parent

        MatchSettings {
            id: matchSettings

            accent: MYO_Look.accent
            soundOnIcon: MYO_GameplayAssets.settingSprites.soundOnSprite
            soundOffIcon: MYO_GameplayAssets.settingSprites.soundOffSprite
            vibrationOnIcon: MYO_GameplayAssets.settingSprites.vibrationOnSprite
            vibrationOffIcon: MYO_GameplayAssets.settingSprites.vibrationOffSprite
        }
    }
}
