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

    // The page's moving part, once the page is made.
    property Flickable viewport: null

    onlineCountText: online.label
    onlineCountObject: online
    gameLauncherView: launcher
    stillParts: [header, footer]

    // All of the screen but the banner strip, which is drawn over it apart: while the page rests, a slide step draws
    // this as one picture and then the strip, in place of the ground and every part under a moving strip.
    Item {
        id: still

        anchors.fill: parent
        layer.enabled: home.picturesKept && !(home.viewport?.moving ?? true)
        layer.textureSize: Qt.size(width * home.pixelsPerUnit, height * home.pixelsPerUnit)

        Background { }
        Header { id: header; layer.effect: StillPicture { } }

        // The page's content as the page shows it, down under the footer's round corners.
        Item {
            y: page.y
            width: page.width
            height: page.height + Theme.radius
            clip: true

            ShaderEffectSource {
                readonly property point place: {
                    home.viewport?.contentX;
                    home.viewport?.contentY;
                    content.x;
                    content.y;
                    return content.mapToItem(parent, 0, 0);
                }

                x: place.x
                y: place.y
                width: content.width
                height: content.height
                visible: home.picturesKept
                sourceItem: visible ? content : null
                hideSource: visible
                textureSize: Qt.size(width * home.pixelsPerUnit, height * home.pixelsPerUnit)
            }
        }

        Footer {
            id: footer

            anchors.bottom: parent.bottom
            width: parent.width
            layer.effect: StillPicture { }
        }
    }

    // It ends where the footer begins, so that the footer keeps its presses; its content reaches under the footer's
    // corners all the same.
    ScrollArea {
        id: page

        y: header.height
        width: parent.width
        height: footer.y - y

        ColumnLayout {
            id: content

            Layout.fillWidth: true
            spacing: Theme.gapLarge

            HeaderBanner { Layout.topMargin: Theme.gapLarge; shownIn: home.viewport }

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

            SafeAndSecureFooter {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gap
                Layout.bottomMargin: 72 - Theme.radius
            }
        }
    }

    GameLauncher { id: launcher; anchors.fill: parent; z: 2 }

    Component.onCompleted: viewport = page.viewport
}
