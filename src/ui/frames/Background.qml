import QtQuick
import Ostrel.Ui

// The ground of a screen, lit from above in its accent. It blocks input to what lies beneath.
InputBlocker {
    id: background

    property color accent: Theme.accent

    anchors.fill: parent

    Ground {
        anchors.fill: parent
        accent: background.accent
        source: "art/ground.svg"
    }
}
