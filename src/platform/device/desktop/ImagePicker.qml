import QtQuick
import QtQuick.Dialogs

FileDialog {
    signal finished(url file)

    nameFilters: ["PNG, JPEG (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"]
    onAccepted: finished(selectedFile)
    onRejected: finished("")
    Component.onCompleted: Qt.callLater(open)
}
