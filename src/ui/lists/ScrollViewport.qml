import QtQuick
import Ostrel.Ui

// The moving part of a scroll area, with its bar and its pull-to-refresh mark.
Flickable {
    id: viewport

    required property ScrollAreaBase area
    property bool barShown: true

    anchors.fill: parent
    clip: true
    interactive: area.interactable
    contentWidth: area.horizontal ? area.contentLength : width
    contentHeight: area.horizontal ? height : area.contentLength
    flickableDirection: area.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    maximumFlickVelocity: 9000
    flickDeceleration: 3600

    Rectangle {
        id: bar

        readonly property bool horizontal: viewport.area.horizontal
        readonly property real track: horizontal ? viewport.width : viewport.height
        readonly property real range: viewport.area.contentLength - track
        readonly property real length: Math.max(72, track * track / Math.max(viewport.area.contentLength, track, 1))
        readonly property real share: range > 0 ? (horizontal ? viewport.contentX : viewport.contentY) / range : 0
        readonly property real offset: share * (track - length)

        parent: viewport
        x: horizontal ? offset : viewport.width - width
        y: horizontal ? viewport.height - height : offset
        width: horizontal ? length : 8
        height: horizontal ? 8 : length
        radius: 4
        color: Theme.textMuted
        visible: viewport.barShown && range >= 1
        opacity: viewport.moving ? 0.8 : 0.35

        Behavior on opacity { NumberAnimation { duration: 2 * Theme.quick } }
    }

    Loader {
        id: mark

        readonly property real pull: Math.max(0, -viewport.contentY)
        readonly property real progress: Math.min(1, pull / viewport.area.pullThreshold)

        parent: viewport
        x: (viewport.width - width) / 2
        y: (Math.min(pull, viewport.area.pullThreshold) - height) / 2
        active: viewport.area.refreshable && pull > 0
        opacity: progress
        scale: progress

        sourceComponent: Item {
            width: 72
            height: 72

            Ring { anchors.fill: parent; visible: !viewport.area.refreshing; fillAmount: mark.progress }
            Spinner { side: parent.width; visible: viewport.area.refreshing }
        }
    }
}
