import QtQuick
import Ostrel.Ui

// A popup that fills the screen, with a back button.
Frame {
    id: frame

    shownWidth: width
    shownHeight: height
    backdrop.color: "transparent"
    header.goesBack: true
    ground: Background { accent: frame.accent }
}
