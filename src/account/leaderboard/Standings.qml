import QtQuick
import QtQuick.Layouts
import Ostrel.Account
import Ostrel.Ui

// The body of both leaderboards.
OSG_Standings {
    property alias countKey: countHeading.key
    property alias amountKey: amountHeading.key
    // The places are referrals and their earnings, in the cells of the referral leaderboard.
    property bool referral: false
    readonly property alias periods: periods
    readonly property alias list: list

    podiumTexts: [first.text, second.text, third.text]
    podiumImages: [first.image, second.image, third.image]
    badgesTransform: [first.badge, second.badge, third.badge]
    myPlayerCell: referral ? mineReferral : mine

    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Tabs { id: periods; keys: ["Leaderboard_502", "Leaderboard_503", "Leaderboard_504"] }
        Item {
            implicitHeight: 504
            Layout.fillWidth: true

            Picture { anchors.fill: parent; source: Qt.resolvedUrl("art/spotlight.svg") }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                height: parent.height
                spacing: Theme.gapSmall

                PodiumPlace { id: second; number: 2; metal: "#CFD8EE"; stepHeight: 180 }
                PodiumPlace { id: first; number: 1; metal: Theme.gold; stepHeight: 216 }
                PodiumPlace { id: third; number: 3; metal: "#F0A066"; stepHeight: 156 }
            }
        }
        Item {
            implicitHeight: 48
            Layout.fillWidth: true

            Caption { x: Theme.gap; key: "Leaderboard_505" }
            Caption { id: countHeading; anchors.right: amountHeading.left; width: 168; align: Qt.AlignHCenter; fitted: true }
            Caption { id: amountHeading; anchors { right: parent.right; rightMargin: Theme.gap } width: 288; align: Qt.AlignRight }
        }
        RecyclingList { id: list; spacing: 0; emptyKey: "Leaderboard_508"; emptyIcon: "trophy"; cellTemplate: referral ? referralCell : gamesCell }
        LeaderboardCell { id: mine; own: true; visible: false; implicitHeight: 128; Layout.fillWidth: true }
        ReferralLeaderboardCell { id: mineReferral; own: true; visible: false; implicitHeight: 128; Layout.fillWidth: true }
    }

    Component { id: gamesCell; LeaderboardCell { } }
    Component { id: referralCell; ReferralLeaderboardCell { } }
}
