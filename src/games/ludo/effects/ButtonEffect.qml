import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.Ludo

// Lay it over the button.
KDO_ButtonEffectView {
    id: effect

    property real radius: Theme.radius

    sweepHighlight: KDO_SweepHighlight { id: sweep; rotation: 60; brightness: 0.6 }
    waveTransform: wave

    Rectangle {
        id: wave

        anchors.fill: parent
        radius: effect.radius
        color: "transparent"
        border { width: 6; color: Theme.highlight }
    }

    SweepBand { anchors.fill: parent; effect: sweep; radius: wave.radius }
}
