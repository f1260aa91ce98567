import QtQuick
import Ostrel.Ui
import Ostrel.Games

// Lies over a card table: the back button at the top left, the wallet at the top right, and the loading state under
// the back button until the table is known. `loadingKey` says what the table waits for.
TableFrameBase {
    id: frame

    property alias loadingKey: waitText.key
    property bool wallet: true
    property color accent: Theme.accent

    anchors.fill: parent
    z: 20
    loadingView: loading
    loadingTableText: tableText
    loadingTableLabels: tableLabels
    walletLayoutRect: wallet ? plate : null
    walletText: wallet ? amount : null
    walletLoader: wallet ? spinner : null
    backButton: back

    Rectangle {
        id: loading

        anchors.fill: parent
        color: Theme.alpha(Theme.ground, 0.9)
        visible: false

        // Nothing under the loading state takes a tap.
        ButtonBase { anchors.fill: parent; Accessible.ignored: true }

        Column {
            id: loadingColumn

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Spinner { anchors.horizontalCenter: parent.horizontalCenter }
            Heading { id: waitText; width: parent.width; key: "Table_501"; align: Qt.AlignHCenter }

            // A description of labels and values in two columns, lined up on their separators; any other text whole.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gapSmall

                Label { id: tableLabels; align: Qt.AlignRight; color: Theme.highlight; visible: text !== "" }
                Label {
                    id: tableText

                    // Room for a line whose glyphs lay out a little wider than the font measures them, which would wrap.
                    width: tableLabels.visible ? implicitWidth + Theme.gapSmall : loadingColumn.width
                    align: tableLabels.visible ? Qt.AlignLeft : Qt.AlignHCenter
                    color: Theme.highlight
                }
            }
        }
    }

    IconButton { id: back; x: Theme.gap; y: Theme.gap; icon: "arrow-left"; key: "Frame_502"; color: frame.accent }

    Surface {
        id: plate

        x: frame.width - width - Theme.gap
        y: Theme.gap
        width: Math.max(260, amount.implicitWidth + icon.width + 3 * Theme.gap)
        height: Theme.target
        radius: height / 2
        color: Theme.alpha(Theme.ground, 0.75)
        edgeWidth: 2
        edgeColor: Theme.edge
        visible: false

        Icon { id: icon; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; name: "wallet"; side: 54; color: Theme.highlight }
        Label { id: amount; x: icon.x + icon.width + Theme.gapSmall; anchors.verticalCenter: parent.verticalCenter; bold: true; color: Theme.highlight; fitted: true; width: parent.width - x - Theme.gap }
    }

    // Beside the plate, which may still be hidden while the first amount is asked for.
    Spinner { id: spinner; x: plate.x - width - Theme.gapSmall; anchors.verticalCenter: plate.verticalCenter; visible: false }
}
