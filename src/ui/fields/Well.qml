import QtQuick
import Ostrel.Ui

// The sunken plate of a field, a drop-down or a track.
Surface {
    color: Qt.darker(Theme.well, 1.15)
    colorEnd: Qt.lighter(Theme.well, 1.25)
    radius: Theme.radiusSmall + 6
    edgeColor: Theme.edge
    edgeWidth: 3
}
