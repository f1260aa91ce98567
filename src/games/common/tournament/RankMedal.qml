import QtQuick
import Ostrel.Games
import Ostrel.Ui

RankMedalView {
    id: medal

    property alias fontSize: number.fontSize

    plate: disc
    rankText: number
    width: Math.min(Math.max(height, number.implicitWidth + Theme.gapLarge), 3 * height)
    height: 72

    Surface { id: disc; anchors.fill: parent; radius: height / 2; edgeWidth: 3 }
    Label { id: number; x: 9; width: medal.width - 2 * x; height: medal.height; align: Qt.AlignCenter; fitted: true; bold: true }
}
