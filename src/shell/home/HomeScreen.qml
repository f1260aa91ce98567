import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Shell
import Ostrel.Ui

OSG_HomeScreenView {
    onlineCountText: online.label
    onlineCountObject: online
    gameLauncherView: launcher

    Background { }
    Header { id: header }

    ScrollArea {
        id: page

        anchors { top: header.bottom; bottom: footer.top; bottomMargin: -Theme.radius }
        width: parent.width

        HeaderBanner { Layout.topMargin: Theme.gapLarge }

        HomeScreenGames {
            Layout.alignment: Qt.AlignHCenter

            Badge {
                id: online

                y: 15
                anchors.right: parent.right
                icon: "users"
                color: Theme.well
                edgeColor: Theme.alpha(Theme.success, 0.6)
                ink: Theme.success
            }
        }

        SafeAndSecureFooter { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gap; Layout.bottomMargin: 72 }
    }

    Footer { id: footer; anchors.bottom: parent.bottom; width: parent.width }
    GameLauncher { id: launcher; anchors.fill: parent; z: 2 }
}
