import QtQuick
import QtQuick.Layouts
import Ostrel.Shell
import Ostrel.Ui

OSG_HeaderBannerView {
    id: carousel

    component Arrow: IconButton {
        anchors.verticalCenter: list.verticalCenter
        visible: false
        color: Theme.cardLight
        face.height: 72
    }

    // Where the strip is drawn, at its place in this item: a page that keeps a picture of the rest draws it apart.
    property Flickable shownIn: null

    listScroller: list
    previousButton: previous
    nextButton: next
    strip: content

    implicitWidth: 980
    implicitHeight: content.visible ? 350 : 0
    Layout.fillWidth: true
    Layout.preferredHeight: implicitHeight

    Item {
        id: content

        readonly property point place: {
            const view = carousel.shownIn;
            if (!view)
                return Qt.point(0, 0);
            view.contentX;
            view.contentY;
            carousel.x;
            carousel.y;
            return carousel.mapToItem(view, 0, 0);
        }

        parent: carousel.shownIn ?? carousel
        x: place.x + (carousel.width - width) / 2
        y: place.y
        width: 980
        height: 350

        RecyclingList {
            id: list

            width: parent.width
            height: 320
            horizontal: true
            interactable: false
            spacing: Theme.gap
            cellTemplate: HeaderBannerCell { }
        }

        Arrow { id: previous; x: -width / 2; icon: "chevron-left" }
        Arrow { id: next; x: parent.width - width / 2; icon: "chevron-right" }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gapSmall
            visible: carousel.totalBannersCount > 1

            Repeater {
                model: carousel.totalBannersCount

                Rectangle {
                    required property int index
                    readonly property bool current: index === carousel.currentBannerIndex

                    width: 16
                    height: 16
                    radius: 8
                    color: current ? Theme.highlight : Theme.text
                    scale: current ? 1.25 : 1
                }
            }
        }
    }
}
