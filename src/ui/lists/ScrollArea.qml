import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// Its children are laid out in a column. In a layout it is as high as they are, or as there is room for.
ScrollAreaBase {
    id: area

    property real padding: 0
    property alias spacing: column.spacing
    property alias barShown: port.barShown
    default property alias content: column.data

    viewport: port
    contentLength: column.implicitHeight + 2 * padding
    implicitHeight: contentLength
    Layout.fillWidth: true
    Layout.fillHeight: true
    Accessible.role: Accessible.Pane

    ScrollViewport {
        id: port

        area: area

        ColumnLayout {
            id: column

            x: area.padding
            y: area.padding
            width: area.width - 2 * area.padding
            spacing: Theme.gapLarge
        }
    }
}
