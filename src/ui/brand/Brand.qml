pragma Singleton
import QtQml

// The product's marks. The emblem is square; the wordmark is four times as wide as it is high.
QtObject {
    readonly property url emblem: Qt.resolvedUrl("art/emblem.svg")
    readonly property url wordmark: Qt.resolvedUrl("art/wordmark.svg")
}
