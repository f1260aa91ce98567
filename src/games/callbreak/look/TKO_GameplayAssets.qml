pragma Singleton
import QtQuick
import Ostrel.Ui

// What Callbreak's screens have in common: its colours. Its sounds are the bundle's, its cards and switches the kit's.
QtObject {
    readonly property color accent: "#8F7DF0"
    readonly property color gold: "#FFD62C"
}
