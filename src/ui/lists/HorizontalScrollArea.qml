import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// Its children are laid out in a row.
ScrollAreaBase {
    id: area

    property real padding: 0
    property alias spacing: row.spacing
    property alias barShown: port.barShown
    default property alias content: row.data

    viewport: port
    horizontal: true
    contentLength: row.implicitWidth + 2 * padding
    implicitHeight: row.implicitHeight
    Layout.fillWidth: true
    Accessible.role: Accessible.Pane

    ScrollViewport {
        id: port

        area: area
        barShown: false

        RowLayout { id: row; x: area.padding; height: area.height; spacing: Theme.gap }
    }
}
