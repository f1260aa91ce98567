import QtQuick
import Ostrel.Account
import Ostrel.Ui

OSG_RateCover {
    loaderObject: spinner
    tryAgainTextObject: sorry

    Spinner { id: spinner; anchors.centerIn: parent }
    EmptyState { id: sorry; anchors.centerIn: parent; visible: false; icon: "coins"; key: "InAppPurchase_501"; hintKey: "InAppPurchase_502" }
}
