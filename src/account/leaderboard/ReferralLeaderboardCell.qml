import QtQuick
import Ostrel.Account

OSG_ReferralLeaderboardCellView {
    property alias own: face.own

    avatarImage: face.avatar
    countryImage: face.flag
    rankDataText: face.rank
    nameDataText: face.name
    countDataText: face.count
    amountDataText: face.amount

    LeaderboardCellFace { id: face }
}
