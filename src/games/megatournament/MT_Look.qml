pragma Singleton
import QtQuick
import Ostrel.Ui

// What the mega tournament's screens have in common.
QtObject {
    readonly property color accent: "#F0862B"
}
