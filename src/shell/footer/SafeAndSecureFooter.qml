import QtQuick
import QtQuick.Layouts
import Ostrel.Shell
import Ostrel.Ui

OSG_SafeAndSecureFooterView {
    component Seal: TapArea {
        property alias icon: glyph.name
        property alias key: caption.key

        Layout.fillWidth: true
        Layout.fillHeight: true
        Accessible.name: caption.plainText

        Surface {
            id: disc

            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            radius: 48
            edgeWidth: 3
            edgeColor: Theme.alpha(Theme.gold, 0.6)

            Icon { id: glyph; anchors.centerIn: parent; color: Theme.gold }
        }

        Caption { id: caption; y: disc.height + 6; width: parent.width; align: Qt.AlignHCenter }
    }

    rngButton: rng
    isoButton: iso
    instantWithdrawalButton: withdrawal
    aigfButton: aigf

    implicitWidth: 980
    implicitHeight: 192

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Seal { id: rng; icon: "dices"; key: "Footer_505" }
        Seal { id: iso; icon: "shield-check"; key: "Footer_506" }
        Seal { id: withdrawal; icon: "zap"; key: "Footer_507" }
        Seal { id: aigf; icon: "handshake"; key: "Footer_508" }
    }
}
