import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Ui

OSG_CouponsCellView {
    backgroundImage: ground
    couponCodeBgImage: stamp
    sepratorImage: line
    couponCodeText: code
    nameText: name
    infoText: terms
    notesText: notes
    viewMoreText: more
    applyButton: area
    implicitHeight: 396

    TapArea {
        id: area
        anchors.fill: parent
        disabledOpacity: 1
        Accessible.name: code.plainText

        Surface { id: ground; anchors.fill: parent; radius: Theme.radius; edgeWidth: 3 }
        // The coupon's own colours are too light to read on.
        Surface { anchors.fill: parent; anchors.margins: 9; anchors.leftMargin: 108; radius: Theme.radius - 9; color: Theme.alpha(Theme.ground, 0.74); colorEnd: color }
        Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; name: "ticket-percent"; side: 66; rotation: -90 }
        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap; leftMargin: 132 }
            spacing: 6

            RowLayout {
                Surface {
                    id: stamp
                    implicitWidth: Math.min(code.implicitWidth + 2 * Theme.gap, 420)
                    implicitHeight: 66
                    radius: 18

                    Surface { anchors.fill: parent; anchors.margins: 4; radius: 14; color: Theme.ground }
                    Label { id: code; anchors.fill: parent; anchors.leftMargin: Theme.gapSmall; anchors.rightMargin: Theme.gapSmall; align: Qt.AlignCenter; bold: true; fitted: true }
                }
                Item { Layout.fillWidth: true }
                Caption { id: more; key: "Deposit_510"; bold: true; color: Theme.info }
            }
            Label { id: name; bold: true; fitted: true }
            Caption { id: terms }
            Surface { id: line; implicitHeight: 3; radius: 0; opacity: 0.6; Layout.fillWidth: true }
            Caption { id: notes; fitted: true }
        }
    }
}
