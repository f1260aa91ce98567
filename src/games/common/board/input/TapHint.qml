import QtQuick
import Ostrel.Ui
import Ostrel.Games

// An arrow that nudges towards what lies to its left, in the steps of the slow changes: eight places a nudge.
Item {
    id: hint

    readonly property real nudgeSeconds: 0.8
    // From 0 to 1 eased in, and back eased out.
    readonly property real reach: {
        const part = (SlowChange.time % nudgeSeconds) / nudgeSeconds * 2;
        return part < 1 ? part * part : (2 - part) * (2 - part);
    }

    width: 132
    height: 108

    Picture {
        x: hint.visible ? 30 * (1 - hint.reach) : 30
        width: 108
        height: 108
        source: Qt.resolvedUrl("art/arrow.svg")
    }
}
