import QtQuick
import QtQuick.Shapes

// Its head lies on its start, and its body winds up to its tail.
Item {
    id: snake

    property int index: 0
    readonly property var palette: [["#3FB950", "#1F6E2A", "#F7E16B"], ["#E5534B", "#7A1F1B", "#FFD27A"],
                                     ["#8957E5", "#3E1F7A", "#F5C2FF"], ["#F0883E", "#7A3A0F", "#FFE9A8"]]
    readonly property var colours: palette[index % palette.length]
    readonly property real waves: Math.max(1, Math.round(height / 170))

    function body(amplitude) {
        var points = [];
        var steps = 48;
        for (var i = 0; i <= steps; ++i) {
            var t = i / steps;
            var taper = Math.min(1, t * 4) * (1 - t * 0.6);
            points.push(Qt.point(width / 2 + amplitude * taper * Math.sin(t * waves * 2 * Math.PI),
                                 height - 20 - t * (height - 30)));
        }
        return points;
    }

    width: 90
    height: 300
    transformOrigin: Item.Bottom

    Shape {
        anchors.fill: parent
        // The window is not multisampled; the snake's curves are, on a layer that is drawn once.
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true

        ShapePath {
            strokeColor: snake.colours[1]
            strokeWidth: 30
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathPolyline { path: snake.body(26) }
        }
        ShapePath {
            strokeColor: snake.colours[0]
            strokeWidth: 22
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathPolyline { path: snake.body(26) }
        }
        ShapePath {
            strokeColor: snake.colours[2]
            strokeWidth: 5
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            dashPattern: [1.5, 2]
            capStyle: ShapePath.RoundCap
            PathPolyline { path: snake.body(26) }
        }
    }

    // The head, with its eyes and tongue, over the start.
    Rectangle {
        x: (snake.width - width) / 2
        y: snake.height - height + 6
        width: 46
        height: 52
        radius: 23
        color: snake.colours[0]
        border { width: 4; color: snake.colours[1] }

        Repeater {
            model: 2

            Rectangle {
                x: index === 0 ? 8 : 26
                y: 12
                width: 12
                height: 12
                radius: 6
                color: "white"

                Rectangle { anchors.centerIn: parent; width: 5; height: 5; radius: 2.5; color: "#101010" }
            }
        }

        Rectangle { x: 21; y: parent.height - 4; width: 4; height: 12; radius: 2; color: "#E0245E" }
    }
}
