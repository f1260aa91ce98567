import QtQuick
import Ostrel.Ui
import Ostrel.Rummy

// One group of the hand: its cards overlapping, and under them its kind and the points that count.
MYO_GroupCell {
    id: group

    width: row.implicitWidth
    height: 320
    cardCellTemplate: Component { MYO_HandCardCell {} }
    layoutGroup: row
    groupInfoContainer: info
    groupCategoryImage: mark
    groupCategoryText: label
    validSequenceSprite: MYO_GameplayAssets.validSequenceSprite
    invalidSequenceSprite: MYO_GameplayAssets.invalidSequenceSprite

    GlidingRow { id: row; height: parent.height; spacing: -115; moveDuration: 0.1 }

    Surface {
        id: info

        y: group.height + 12
        width: Math.max(group.width, 200)
        height: 52
        radius: 26
        color: Theme.alpha(Theme.ground, 0.75)
        visible: label.plainText !== ""

        Picture { id: mark; x: 8; y: 6; width: 40; height: 40 }
        Label { id: label; x: 54; width: parent.width - 62; height: parent.height; align: Qt.AlignVCenter; fitted: true; fontSize: Theme.fontSmall; color: Theme.text }
    }
}
