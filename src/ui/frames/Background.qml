import QtQuick
import Ostrel.Ui

// The ground of a screen, lit from above in its accent. It blocks input to what lies beneath.
InputBlocker {
    id: background

    property color accent: Theme.accent

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.mix(Theme.groundLight, background.accent, 0.28) }
            GradientStop { position: 0.3; color: Theme.groundLight }
            GradientStop { position: 1; color: Theme.ground }
        }
    }

    Picture {
        anchors.fill: parent
        source: "art/ground.svg"
        fit: Picture.Cover
    }
}
