import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// A raised plate, or a `sunken` well, that lays its children out in a column and is as high as they are.
Surface {
    id: card

    property bool sunken: false
    property real padding: Theme.gapLarge
    property alias spacing: column.spacing
    default property alias content: column.data

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    color: sunken ? Theme.well : Theme.cardLight
    colorEnd: sunken ? Qt.lighter(color, 1.15) : Qt.darker(color, 1.25)
    edgeWidth: sunken ? 0 : 3
    shadow: sunken ? 0 : 18
    Layout.fillWidth: true

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: card.padding
        spacing: Theme.gap
    }
}
