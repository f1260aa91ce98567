import QtQuick
import Ostrel.Ui

// A countdown or progress ring: set `fillAmount`.
Picture {
    source: Qt.resolvedUrl("art/ring.svg")
    fill: Picture.Clockwise
    tint: Theme.highlight
}
