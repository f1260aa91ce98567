import QtQuick
import QtQuick.Layouts
import Ostrel.Core
import Ostrel.Games
import Ostrel.Ludo
import Ostrel.Ui

KDO_GameplayScreenView {
    id: screen

    readonly property color plate: dark ? Theme.cardLight : KDO_Look.accent

    tableCodeText: code
    modeTitleText: title
    roundDetailsText: round.label
    roundDetailsObject: round
    backButton: back
    settingsButton: gear
    settings: settings
    reportButton: report
    reportSentObject: thanks

    MVK_PingDetector { }

    IconButton { id: back; x: Theme.gap; y: 12; icon: "log-out"; key: "KDO_Hud_512"; color: screen.plate }
    IconButton { id: gear; x: parent.width - width - Theme.gap; y: 12; icon: "settings"; key: "Common_029"; color: screen.plate }

    Surface {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 600
        height: 120
        squareTop: true
        color: screen.plate
        lip: 6
        shadow: 18

        Heading { id: title; x: Theme.gap; y: 3; width: 552; height: 66; align: Qt.AlignCenter; fitted: true }

        Row {
            y: 66
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 9

            Caption { height: 42; key: "KDO_Hud_511"; color: Theme.text }
            Caption { id: code; width: Math.min(implicitWidth, 432); height: 42; bold: true; fitted: true; color: Theme.highlight }
        }
    }

    Row {
        y: 132
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapSmall

        Badge { id: round; visible: false; icon: "trophy"; color: Theme.gold }

        Surface {
            width: ping.x + ping.width + Theme.gap
            height: 54
            visible: ping.text !== ""
            color: Theme.ground

            Icon { x: 18; height: parent.height; side: 33; name: "wifi"; color: ping.color }
            Caption { id: ping; x: 63; height: parent.height }
        }
    }

    MatchSettings {
        id: settings

        accent: KDO_Look.accent
        modeKey: "KDO_Hud_508"
        pingText: ping

        Button { id: report; kind: Button.Outline; icon: "bug"; key: "KDO_Hud_509" }
        Caption { id: thanks; visible: false; key: "KDO_Hud_510"; align: Qt.AlignHCenter }
    }
}
