pragma Singleton
import QtQuick

// What Hand Cricket's screens have in common: its colours and the turn timer's gradient.
QtObject {
    readonly property color accent: "#2F6BD8"
    readonly property color light: "#A5C6FF"
    readonly property color field: "#2E8B3A"
    readonly property color fieldEnd: "#1B5E2A"
}
