import QtQuick
import Ostrel.Ui
import Ostrel.Games
import Ostrel.Rummy

MYO_TableDialogView {
    padding: Qt.size(40, 10)
    layoutRect: look.box
    messageText: look.message
    actionButton: declare

    BubbleBox {
        id: look

        padding: Qt.size(40, 10)

        Button { id: declare; key: "MYO_Gameplay_005"; compact: true }
    }
}
