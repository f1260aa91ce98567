import QtQuick
import Ostrel.Ui

// One label of the graph's scale; its bottom left is where it is placed.
Item {
    property alias text: caption.text

    width: 120
    height: 55
    transformOrigin: Item.BottomLeft

    Rectangle { y: parent.height - 1; x: 96; width: 24; height: 2; color: Theme.alpha(Theme.text, 0.35) }
    Caption { id: caption; y: parent.height - height / 2; width: 90; color: Theme.textMuted; align: Qt.AlignRight | Qt.AlignVCenter }
}
