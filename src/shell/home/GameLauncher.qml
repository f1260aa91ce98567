import QtQuick
import QtQuick.Layouts
import Ostrel.Shell
import Ostrel.Ui

OSG_GameLauncherView {
    gameNameText: name
    infoText: info
    progressText: percent
    dataText: megabytes
    backgroundImage: card
    glowImage: glow
    gameLogoImage: logo
    progressBar: bar
    loaderRect: spinner

    Picture {
        id: card

        anchors.fill: parent
        visible: false
        source: "art/launcher.svg"
        fit: Picture.Stretch

        InputBlocker { anchors.fill: parent }
        Picture { id: glow; anchors.centerIn: logo; width: 1080; height: 1080; source: "art/rays.svg" }
        Picture { id: logo; y: 360; anchors.horizontalCenter: parent.horizontalCenter; width: 600; height: 600 }

        ColumnLayout {
            anchors { top: logo.bottom; topMargin: 96; horizontalCenter: parent.horizontalCenter }
            width: 840
            spacing: Theme.gap

            Heading { id: name; fontSize: Theme.fontHuge; align: Qt.AlignHCenter; fitted: true }
            Label { id: info; align: Qt.AlignHCenter; Layout.bottomMargin: Theme.margin }
            Spinner { id: spinner; Layout.alignment: Qt.AlignHCenter }
            ProgressBar { id: bar; visible: false; maximum: 100; color: Theme.gold }

            RowLayout {
                Label { id: percent; Layout.fillWidth: true; bold: true; color: Theme.highlight }
                Label { id: megabytes }
            }
        }
    }
}
