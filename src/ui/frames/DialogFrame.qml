import QtQuick
import Ostrel.Ui

// A popup in the middle of the screen, as high as its content.
Frame {
    id: frame

    property real panelWidth: 960
    property real panelHeight: naturalHeight

    shownWidth: Math.min(panelWidth, width - 2 * Theme.gap)
    shownHeight: Math.min(panelHeight, height - 2 * Theme.margin)
    header.radius: Theme.radiusLarge
    ground: FramePlate { accent: frame.accent }
}
