pragma Singleton
import QtQuick
import Ostrel.Ui

// What Callbreak's screens have in common.
QtObject {
    readonly property color accent: "#8F7DF0"
    readonly property color gold: "#FFD62C"
}
