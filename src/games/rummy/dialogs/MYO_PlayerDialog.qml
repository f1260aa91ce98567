import QtQuick
import Ostrel.Games
import Ostrel.Rummy

MYO_PlayerDialogView {
    layoutRect: look.box
    messageText: look.message

    BubbleBox { id: look }
}
