import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Shell
import Ostrel.Ui

OSG_HomeScreenView {
    id: home

    // Shows a still part's picture over the part and the reach of its shadow.
    component StillPicture: Item {
        property var source

        ShaderEffect {
            readonly property var source: parent.source

            x: -home.shadowReach
            y: -home.shadowReach
            width: parent.width + 2 * home.shadowReach
            height: parent.height + 2 * home.shadowReach
        }
    }

    onlineCountText: online.label
    onlineCountObject: online
    gameLauncherView: launcher
    stillParts: [header, games, footer]

    Background { }
    Header { id: header; layer.effect: StillPicture { } }

    ScrollArea {
        id: page

        anchors { top: header.bottom; bottom: footer.top; bottomMargin: -Theme.radius }
        width: parent.width

        HeaderBanner { Layout.topMargin: Theme.gapLarge }

        HomeScreenGames {
            id: games

            Layout.alignment: Qt.AlignHCenter
            layer.effect: StillPicture { }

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

    Footer {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        layer.effect: StillPicture { }
    }
    GameLauncher { id: launcher; anchors.fill: parent; z: 2 }
}
