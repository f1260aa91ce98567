import QtQuick
import Ostrel.Shell
import Ostrel.Ui

OSG_NotificationPopupView {
    toastObject: invitation
    backgroundImage: dim
    backgroundButton: beside
    deeplinkButton: toast
    headingText: heading
    messageText: message
    showReferenceRect: shownPlace
    hideReferenceRect: hiddenPlace

    Item {
        id: invitation
        anchors.fill: parent

        Rectangle { id: dim; anchors.fill: parent; color: "black" }
        ButtonBase { id: beside; anchors.fill: parent; activeFocusOnTab: false }
        Item { id: shownPlace; y: Theme.margin }
        Item { id: hiddenPlace; y: -toast.height - Theme.margin }
        TapArea {
            id: toast
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1008
            height: 216
            disabledOpacity: 1
            Accessible.name: heading.plainText

            Surface {
                anchors.fill: parent
                color: Theme.accent
                colorEnd: Theme.card
                radius: Theme.margin
                edgeColor: Theme.gold
                edgeWidth: 4
                shadow: 42
                shadowColor: Theme.alpha(Theme.gold, 0.4)
            }
            Picture { x: 18; y: 18; width: 180; height: 180; source: Brand.emblem }
            Heading { id: heading; x: 216; y: 42; width: go.x - x - Theme.gap; height: 72; fitted: true }
            Label {
                id: message
                x: heading.x
                y: 114
                width: heading.width
                height: 54
                fontSize: Theme.fontSmall
                color: Theme.highlight
                fitted: true
            }
            Surface {
                id: go
                anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
                width: 108
                height: 108
                radius: 54
                color: Theme.green
                glossy: true
                edgeWidth: 3

                Icon { anchors.centerIn: parent; name: "play"; color: Theme.inkOn(Theme.green); fillColor: color }
            }
        }
    }
}
