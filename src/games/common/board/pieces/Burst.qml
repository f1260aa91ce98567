import QtQuick
import Ostrel.Ui

// A picture that flares up as it is shown.
Picture {
    id: burst

    width: 200
    height: 200
    visible: false

    ParallelAnimation {
        running: burst.visible

        NumberAnimation { target: burst; property: "scale"; from: 0.3; to: 1.1; duration: 300; easing.type: Easing.OutCubic }
        NumberAnimation { target: burst; property: "rotation"; from: -20; to: 20; duration: 300 }
        NumberAnimation { target: burst; property: "opacity"; from: 1; to: 0.3; duration: 300; easing.type: Easing.InExpo }
    }
}
