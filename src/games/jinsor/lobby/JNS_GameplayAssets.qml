pragma Singleton
import QtQuick
import Ostrel.Ui

// What Jinsor's screens have in common: its colours, its art and the history strip's gradient.
QtObject {
    readonly property color accent: "#C247A8"
    readonly property color sky: "#1A0E47"
    readonly property color skyEnd: "#3A1540"
    readonly property string art: "qrc:/bundles/jinsor/art/"
    // The strip's colours, from the lowest crash to the highest.
    readonly property var colorGradient: ["#6FA8FF", "#B57BFF", "#FF6FD0", "#FFEF00"]
}
