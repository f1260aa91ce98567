import QtQuick
import Ostrel.Ludo
import Ostrel.Ui

KDO_TournamentCardView {
    summary: head
    startInLabel: moment
    timeText: time
    dateText: date
    viewCardButton: tap
    viewButton: action
    shareButton: share
    glowImage: glow
    endedImage: ended

    Surface { id: glow; anchors.fill: parent; shadow: 24; shadowColor: Theme.alpha(KDO_Look.accent, 0.7) }
    KDO_TournamentSummary { id: head; anchors.fill: parent; titleRoom: 168 }
    TapArea { id: tap; anchors.fill: parent; Accessible.name: head.title }

    IconButton { id: share; x: parent.width - width - Theme.gapSmall; y: -6; icon: "share-2"; kind: Button.Plain; color: Theme.text; key: "KDO_TournamentDetails_501" }
    Badge { id: ended; x: parent.width - width - Theme.gap; y: 27; color: Theme.red; key: "KDO_TournamentCard_501" }

    Surface {
        anchors { fill: parent; margins: 3; topMargin: head.headHeight }
        radius: Theme.radius - 3
        squareTop: true
        color: Theme.alpha(Theme.ground, 0.5)
        colorEnd: color

        Icon { x: Theme.gapLarge; anchors.verticalCenter: parent.verticalCenter; side: 66; name: "calendar-clock"; color: Theme.textMuted }
        Label { id: moment; x: 126; y: Theme.gap; height: 42; fontSize: Theme.fontSmall }
        Heading { id: time; x: moment.x; y: 72; height: 66 }
        Caption { id: date; x: time.x + time.width + 18; y: 78; height: 60 }
        Button { id: action; x: parent.width - width - Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 384; height: Theme.target }
    }
}
