import QtQuick
import Ostrel.Ui
import Ostrel.Games

// A point above the pawn. The plate stays inside the parent, and its tip goes on pointing at the pawn.
DiceChooserBase {
    id: chooser

    component Option: DiceOptionBase {
        die: face
        width: Theme.target
        height: Theme.target
        Accessible.role: Accessible.Button
        Accessible.name: face.value

        Die { id: face; anchors.centerIn: parent; width: 90; height: 90; scale: parent.pressed ? 0.88 : 1 }
    }

    options: [first, second, third]
    visible: false

    NumberAnimation on scale { from: 0.6; to: 1; duration: 160; easing.type: Easing.OutBack; running: chooser.visible }

    Rectangle { x: -15; y: -3; width: 30; height: 30; rotation: 45; antialiasing: true; color: Theme.highlight }

    Surface {
        x: Math.max(6 - chooser.x, Math.min(-width / 2, chooser.parent.width - chooser.x - width - 6))
        y: 15 - height
        width: row.width + Theme.gap
        height: row.height + Theme.gap
        color: Theme.cardLight
        colorEnd: Theme.groundLight
        edgeWidth: 5
        edgeColor: Theme.highlight
        shadow: 18

        Row {
            id: row

            anchors.centerIn: parent

            Option { id: first }
            Option { id: second }
            Option { id: third }
        }
    }
}
