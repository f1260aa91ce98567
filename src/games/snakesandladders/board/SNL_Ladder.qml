import QtQuick

// Stands on its foot; its length runs up to its top.
Item {
    id: ladder

    property int index: 0
    readonly property int rungs: Math.max(2, Math.floor(height / 44))

    width: 58
    height: 200
    transformOrigin: Item.Bottom

    Repeater {
        model: ladder.rungs

        Rectangle {
            x: 8
            y: 16 + index * (ladder.height - 42) / (ladder.rungs - 1)
            width: ladder.width - 16
            height: 10
            radius: 5
            color: "#D9822B"
            border { width: 2; color: "#8A4B14" }
        }
    }

    Repeater {
        model: 2

        Rectangle {
            x: index === 0 ? 0 : ladder.width - width
            width: 14
            height: ladder.height
            radius: 7
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#F2B35E" }
                GradientStop { position: 1; color: "#B8661F" }
            }
            border { width: 2; color: "#7A3F10" }
        }
    }
}
