import QtQuick
import Ostrel.Ui

// A popup that stands on the bottom edge, as high as its content.
Frame {
    id: frame

    property real panelWidth: 1080
    property real panelHeight: naturalHeight

    shownWidth: Math.min(panelWidth, width)
    shownHeight: Math.min(panelHeight, height - Theme.target)
    standing: true
    header.radius: Theme.radiusLarge
    ground: FramePlate { accent: frame.accent; squareBottom: true; edgeWidth: 0; anchors.bottomMargin: -Theme.gap }
}
