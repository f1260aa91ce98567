import QtQuick
import Ostrel.Shell
import Ostrel.Ui

OSG_LoadingScreenView {
    dotsText: dots

    Background { }

    Picture {
        id: emblem

        anchors { centerIn: parent; verticalCenterOffset: -240 }
        width: 480
        height: 480
        source: Brand.emblem
    }

    Picture {
        id: wordmark

        anchors { top: emblem.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 660
        height: 165
        source: Brand.wordmark
    }

    Label {
        anchors { top: wordmark.bottom; topMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
        key: "Loading_501"
        color: Theme.textMuted
    }

    Heading {
        id: loading

        anchors { bottom: parent.bottom; bottomMargin: 240; horizontalCenter: parent.horizontalCenter }
        key: "Loading_502"
    }

    Heading {
        id: dots

        anchors { left: loading.right; bottom: loading.bottom }
        color: Theme.highlight
    }
}
