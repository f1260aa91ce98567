import QtMultimedia
import QtQuick

// A viewfinder with a shutter. Space or Enter takes the picture, Escape gives up.
Window {
    id: root

    required property string targetPath
    signal finished(url file)

    function shoot() {
        if (capture.readyForCapture)
            capture.captureToFile(targetPath)
    }

    width: 720
    height: 540
    color: "black"
    modality: Qt.WindowModal
    visible: true
    onClosing: finished("")

    CaptureSession {
        videoOutput: viewfinder
        camera: Camera {
            active: true
            onErrorOccurred: Qt.callLater(root.finished, "")
        }
        imageCapture: ImageCapture {
            id: capture
            onImageSaved: (requestId, path) => root.finished("file://" + path.split("/").map(encodeURIComponent).join("/"))
            onErrorOccurred: root.finished("")
        }
    }

    VideoOutput {
        id: viewfinder
        anchors.fill: parent
    }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: 72
        height: width
        radius: width / 2
        color: "#66000000"
        border { color: "white"; width: 4 }
        opacity: capture.readyForCapture ? 1 : 0.4
        focus: true
        Accessible.role: Accessible.Button
        Accessible.name: root.title
        Keys.onSpacePressed: root.shoot()
        Keys.onReturnPressed: root.shoot()
        Keys.onEscapePressed: root.finished("")

        Rectangle {
            anchors { fill: parent; margins: tap.pressed ? 14 : 9 }
            radius: width / 2
        }
        TapHandler {
            id: tap
            onTapped: root.shoot()
        }
    }
}
