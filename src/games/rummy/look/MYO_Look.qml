pragma Singleton
import QtQuick
import Ostrel.Ui

// What Rummy's screens have in common.
QtObject {
    readonly property color accent: "#E0534A"
    readonly property color felt: "#0E6B4A"
    readonly property color feltDark: "#07452F"
    readonly property color gold: "#FFD62C"
}
