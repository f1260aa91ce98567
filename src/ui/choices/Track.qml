import QtQuick
import Ostrel.Ui

// The groove of a slider or a progress bar, filled up to `share`.
Well {
    id: track

    property real share
    property color fillColor

    radius: height / 2
    edgeColor: Theme.cardLight

    Surface {
        width: Math.max(height, track.share * track.width)
        height: track.height
        visible: track.share > 0
        radius: height / 2
        color: track.fillColor
        glossy: true
    }
}
