import QtQuick
import Ostrel.Ui
import Ostrel.Rummy

// The play buttons over the hand: Drop at any time of the own turn; Group while cards are selected; Discard and
// Declare with exactly one selected in the discard part.
MYO_GamePlayInputView {
    buttonLayout: row
    dropButton: drop
    decalreButton: declare
    groupButton: group
    discardButton: discard

    width: row.implicitWidth
    height: 96

    Row {
        id: row

        spacing: Theme.gap
        layoutDirection: Qt.RightToLeft
        anchors.right: parent.right

        Button { id: discard; key: "MYO_Gameplay_503"; kind: Button.Primary; compact: true; visible: false }
        Button { id: declare; key: "MYO_Gameplay_005"; kind: Button.Highlight; compact: true; visible: false }
        Button { id: group; key: "MYO_Gameplay_504"; kind: Button.Secondary; compact: true; visible: false }
        Button { id: drop; key: "MYO_Gameplay_002"; kind: Button.Danger; compact: true; visible: false }
    }
}
