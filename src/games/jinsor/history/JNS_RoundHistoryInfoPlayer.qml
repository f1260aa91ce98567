import QtQuick
import QtQuick.Layouts
import Ostrel.Jinsor
import Ostrel.Ui

// A player of the round and their seed.
JNS_RoundHistoryInfoPlayerView {
    avatarImage: avatar
    nameText: name
    seedText: seed

    implicitHeight: 96
    Layout.fillWidth: true
    visible: false

    Surface { anchors.fill: parent; anchors.bottomMargin: 6; radius: Theme.radiusSmall; color: Theme.cardLight }
    Avatar { id: avatar; x: 18; y: (90 - height) / 2; side: 60 }
    Label { id: name; x: 100; width: 300; height: 90; fitted: true; fontSize: Theme.fontSmall; bold: true }
    Label { id: seed; x: 410; width: parent.width - 430; height: 90; fitted: true; fontSize: Theme.fontSmall; color: Theme.textMuted; align: Qt.AlignRight | Qt.AlignVCenter }
}
