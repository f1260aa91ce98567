import QtQuick
import QtQuick.Layouts
import Ostrel.Callbreak
import Ostrel.Ui

// One bid of the bid popup.
Chip {
    property int bid

    text: String(bid)
    fontSize: Theme.fontTitle
    color: TKO_GameplayAssets.gold
    Layout.preferredWidth: 156
    Layout.preferredHeight: 156
}
