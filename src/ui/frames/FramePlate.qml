import QtQuick
import Ostrel.Ui

// The body of a dialog or a sheet.
Surface {
    property color accent

    anchors.fill: parent
    color: Theme.mix(Theme.groundLight, accent, 0.12)
    colorEnd: Theme.mix(Theme.groundLight, Theme.ground, 0.35)
    radius: Theme.radiusLarge
    edgeColor: Theme.mix(Theme.groundLight, accent, 0.65)
    edgeWidth: 3
    shadow: 48
    shadowColor: Theme.alpha(accent, 0.3)
}
