import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

// The look of both sign-in screens: the brand and a picture above a plate, on which the children stand in a column.
Item {
    id: page

    property alias picture: art.source
    property alias titleKey: title.key
    readonly property alias subtitleLabel: subtitle
    readonly property alias termsButton: terms
    readonly property alias privacyButton: privacy
    default property alias content: form.data

    anchors.fill: parent

    Background { }
    Picture {
        id: wordmark
        anchors.horizontalCenter: parent.horizontalCenter
        y: 66
        width: 480
        height: 120
        source: Brand.wordmark
    }
    Picture {
        id: art
        anchors { top: wordmark.bottom; bottom: plate.top; left: parent.left; right: parent.right; margins: Theme.gapSmall }
    }
    Item {
        id: plate
        anchors.bottom: parent.bottom
        width: parent.width
        height: 960

        FramePlate { accent: Theme.accent; squareBottom: true; anchors.bottomMargin: -Theme.gap }
        ColumnLayout {
            id: form
            x: 72
            y: 60
            width: parent.width - 2 * x
            spacing: Theme.gapLarge

            Heading { id: title; fontSize: Theme.fontTitle; align: Qt.AlignHCenter; Layout.bottomMargin: -30 }
            Label { id: subtitle; color: Theme.textMuted; align: Qt.AlignHCenter; Layout.bottomMargin: Theme.gapSmall }
        }
        Divider { x: form.x; y: consent.y - Theme.gap; width: form.width }
        Caption {
            id: consent
            x: form.x
            y: links.y - height + Theme.gap
            width: form.width
            key: "Login_505"
            align: Qt.AlignHCenter
        }
        Row {
            id: links
            anchors { bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }

            Button { id: terms; kind: Button.Plain; key: "Settings_004"; fontSize: Theme.fontSmall }
            Button { id: privacy; kind: Button.Plain; key: "Settings_005"; fontSize: Theme.fontSmall }
        }
    }
}
