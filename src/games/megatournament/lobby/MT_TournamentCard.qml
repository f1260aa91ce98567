import QtQuick
import Ostrel.Games
import Ostrel.MegaTournament
import Ostrel.Ui

// The tier's colour rims the card and fills its head.
MT_TournamentCardView {
    id: card

    titleText: title
    playersCountText: entries.label
    prizePoolText: pool
    maxEntriesText: perPlayer.label
    buttonText: action.label
    endTimeText: time
    tagText: tagWords
    timerHeadingText: timeHeading
    bgImage: rim
    headerImage: head
    tagImage: tag
    shareImage: shareFace
    viewCardButton: tap
    viewButton: action
    shareButton: share

    // At the top of a popup, it opens nothing more.
    property bool embedded: false
    // A picture of it needs no button to share it.
    property bool shareable: true

    implicitHeight: 376

    Surface { id: rim; anchors.fill: parent; shadow: 18; edgeWidth: 0 }

    Surface {
        anchors { fill: parent; margins: 4 }
        radius: Theme.radius - 4
        color: Theme.card
        colorEnd: Theme.groundLight
    }

    TapArea { id: tap; anchors.fill: parent; pressedScale: 1; visible: !card.embedded; Accessible.name: title.plainText }

    Surface {
        id: head

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 4 }
        height: 96
        radius: Theme.radius - 4
        squareBottom: true

        Heading { id: title; anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: 132 } fitted: true }

        Surface {
            id: shareFace

            visible: card.shareable
            x: parent.width - width - Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            height: 84
            radius: 42

            IconButton { id: share; anchors.centerIn: parent; icon: "share-2"; kind: Button.Plain; color: Theme.text; key: "MT_TOURNAMENT_CARD_010"; captioned: false }
        }
    }

    Trophy { x: Theme.gap; y: 116; width: 132; height: 132 }
    Caption { x: pool.x; y: 118; key: "MT_TOURNAMENT_CARD_001" }
    Heading { id: pool; x: 180; y: 156; width: facts.x - x - Theme.gap; height: 84; fitted: true; fontSize: Theme.fontTitle; color: Theme.highlight }

    Surface {
        id: tag

        x: pool.x
        y: 244
        width: tagWords.implicitWidth + 2 * Theme.gap
        height: 42
        radius: 21

        Label { id: tagWords; anchors.centerIn: parent; fontSize: Theme.fontSmall; bold: true; color: "black" }
    }

    Column {
        id: facts

        x: parent.width - width - Theme.gapLarge
        y: 120
        width: 300
        spacing: Theme.gapSmall

        TournamentFact { id: entries; width: parent.width; icon: "ticket" }
        TournamentFact { id: perPlayer; width: parent.width; icon: "user-round" }
    }

    Icon { x: Theme.gapLarge; y: 298; side: 48; name: "timer"; color: Theme.textMuted }
    Caption { id: timeHeading; x: 96; y: 282; height: 36; fontSize: Theme.fontSmall }
    Label { id: time; x: 96; y: 318; height: 42; bold: true; fitted: true; width: action.x - x - Theme.gap }

    Button { id: action; x: parent.width - width - Theme.gap; y: parent.height - height - Theme.gapSmall; compact: true; visible: !card.embedded }
}
