import QtQuick
import QtQuick.Layouts
import Ostrel.Shell
import Ostrel.Ui

OSG_BlockerScreenView {
    blockerObject: frame
    blockerText: message

    DialogFrame {
        id: frame
        visible: false
        headed: false
        panelWidth: 840

        Picture { source: "art/offline.svg"; Layout.fillWidth: true; Layout.preferredHeight: 312 }
        Label { id: message; align: Qt.AlignHCenter }
        Spinner { side: 72; Layout.alignment: Qt.AlignHCenter }
    }
}
