import QtQuick
import Ostrel.Ui

// An icon and a few words about a tournament.
Item {
    property alias icon: glyph.name
    property alias label: words

    implicitWidth: words.x + words.implicitWidth
    implicitHeight: 60

    Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; side: 42; color: Theme.info }
    Label { id: words; x: glyph.width + Theme.gapSmall; width: parent.width - x; height: parent.height; fitted: true }
}
