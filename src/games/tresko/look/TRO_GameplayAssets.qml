pragma Singleton
import QtQuick
import Ostrel.Ui

// What Tresko's screens have in common: a deep green felt with a warm gold edge. Its sounds are the bundle's, its
// cards and switches the kit's.
QtObject {
    readonly property color accent: "#2FBF8A"
    readonly property color felt: "#0E5A43"
    readonly property color feltEdge: "#C9A24A"
}
