import QtQuick
import Ostrel.Shell
import Ostrel.Ui

OSG_LearningsCellView {
    button: row
    text: title
    videoIcon: video
    webIcon: page

    component Mark: Surface {
        id: mark

        property alias icon: glyph.name

        x: 18
        y: 15
        width: 84
        height: 84
        radius: Theme.radiusSmall
        glossy: true

        Icon { id: glyph; anchors.centerIn: parent; side: 48; color: Theme.inkOn(mark.color) }
    }

    TapArea {
        id: row
        anchors.fill: parent
        Accessible.name: title.plainText

        Surface { anchors.fill: parent; color: Theme.cardLight; edgeWidth: 3; lip: 6 }
        Mark { id: video; icon: "play"; color: Theme.red }
        Mark { id: page; icon: "book-open"; color: Theme.blue }
        Label { id: title; x: 126; width: arrow.x - x; height: 114; bold: true; fitted: true }
        Icon { id: arrow; x: parent.width - width - Theme.gap; y: 30; name: "chevron-right"; color: Theme.highlight }
    }
}
