import QtQuick
import QtQuick.Layouts
import Ostrel.Ui

LabelBase {
    id: label

    glyphs: glyphs
    Layout.fillWidth: parent instanceof ColumnLayout
    Accessible.role: Accessible.StaticText
    Accessible.name: plainText

    Text {
        id: glyphs

        transformOrigin: Item.TopLeft
        textFormat: Text.PlainText
        color: label.color
        horizontalAlignment: label.align & Qt.AlignHCenter ? Text.AlignHCenter
                           : label.align & Qt.AlignRight ? Text.AlignRight : Text.AlignLeft
        wrapMode: label.fitted ? Text.NoWrap : Text.Wrap
        elide: label.fitted ? Text.ElideRight : Text.ElideNone
    }
}
