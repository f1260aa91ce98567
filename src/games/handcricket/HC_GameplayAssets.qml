pragma Singleton
import QtQuick

// The colours that Hand Cricket's screens share: its accent and a lighter one, and the pitch's gradient.
QtObject {
    readonly property color accent: "#2F6BD8"
    readonly property color light: "#A5C6FF"
    readonly property color field: "#2E8B3A"
    readonly property color fieldEnd: "#1B5E2A"
}
