import QtQuick
import QtQuick.Layouts
import Ostrel.Ludo
import Ostrel.Ui

KDO_JoinWaitingScreenView {
    titleText: title
    gotititleText: goal
    users: [me, second, third, fourth]
    bottomText: tip
    searchTimerText: clock.label
    winningAmount: prize
    betAmount: fee
    entryAmountObject: entry
    backButton: back

    Background { accent: KDO_Look.accent }

    Picture { anchors.centerIn: table; width: 1080; height: 1080; source: "qrc:/bundles/ludo/art/search.svg" }

    IconButton { id: back; x: Theme.gap; y: Theme.gap; icon: "arrow-left"; key: "Frame_502"; color: KDO_Look.accent }

    Heading { id: title; x: 168; y: Theme.gap; width: parent.width - 2 * x; height: 120; align: Qt.AlignCenter; fitted: true; fontSize: Theme.fontHuge }
    Label { id: goal; x: Theme.margin; y: 156; width: parent.width - 2 * x; align: Qt.AlignHCenter; fitted: true; color: Theme.info }

    RowLayout {
        id: stakes

        x: Theme.margin
        y: 252
        width: parent.width - 2 * x
        spacing: Theme.gap

        KDO_PrizePlate { Heading { id: prize; color: Theme.highlight; fontSize: Theme.fontHuge; fitted: true } }

        Well {
            id: entry

            implicitWidth: 288
            implicitHeight: 216
            radius: Theme.radius

            Label { y: 42; width: parent.width; key: "KDO_JoinWaiting_506"; align: Qt.AlignHCenter; fitted: true; color: Theme.textMuted }
            Heading { id: fee; x: 18; y: 96; width: 252; height: 78; align: Qt.AlignCenter; fitted: true; fontSize: Theme.fontTitle }
        }
    }

    Item {
        id: table

        anchors { top: stakes.bottom; bottom: status.top }
        width: parent.width

        Grid {
            anchors { centerIn: parent; verticalCenterOffset: third.visible ? 0 : 42 }
            columns: 2
            columnSpacing: 168
            rowSpacing: 84

            KDO_JoinWaitingPlace { id: me }
            KDO_JoinWaitingPlace { id: second; ringColor: Theme.red }
            KDO_JoinWaitingPlace { id: third; ringColor: Theme.green }
            KDO_JoinWaitingPlace { id: fourth; ringColor: Theme.info }
        }

        Surface {
            anchors.centerIn: parent
            width: 156
            height: 156
            radius: 78
            color: Theme.red
            glossy: true
            edgeWidth: 6
            edgeColor: Theme.gold
            shadow: 48
            shadowColor: Theme.alpha(Theme.gold, 0.5)

            Heading { anchors.fill: parent; key: "KDO_JoinWaiting_507"; align: Qt.AlignCenter; fontSize: Theme.fontTitle }
        }
    }

    ColumnLayout {
        id: status

        anchors { bottom: parent.bottom; bottomMargin: 72 }
        x: Theme.margin
        width: parent.width - 2 * x
        spacing: Theme.gap

        Heading { key: "KDO_JoinWaiting_504"; align: Qt.AlignHCenter }

        Badge {
            id: clock

            implicitWidth: 312
            implicitHeight: 108
            icon: "timer"
            color: Theme.well
            edgeColor: Theme.edge
            ink: Theme.highlight
            label.fontSize: Theme.fontTitle
            Layout.alignment: Qt.AlignHCenter
        }

        Label { id: tip; align: Qt.AlignCenter; color: Theme.textMuted; Layout.preferredHeight: 120; Layout.leftMargin: 120; Layout.rightMargin: 120 }
    }
}
