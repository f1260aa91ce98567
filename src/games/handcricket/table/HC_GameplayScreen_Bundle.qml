import QtQuick
import Ostrel.Games
import Ostrel.Ui
import Ostrel.HandCricket

// The ground: the room and the prize above, the innings' heading with wickets, balls and target, the two players with
// their hands over the pitch, and the runs to pick below; the toss and the matching overlay over everything.
HC_GameplayScreenView {
    id: screen

    backButton: back
    runsPad: pad
    roomCodeText: room
    winAmountText: prize
    playerRoleText: role
    targetScoreText: target
    wicketsLeftText: wicketsBox.value
    ballsLeftText: ballsBox.value
    inningsAndTargetScoreText: heading
    timerObject: targetBox
    vsObject: matching.versus
    outObject: out
    playableObject: playable
    matchingView: matching
    playersView: [mine, theirs]
    tossEventView: toss
    confettiParticles: confetti
    width: 1080
    height: 1920

    component Fact: Surface {
        id: fact

        property alias captionKey: caption.key
        property alias value: figure

        width: 300
        height: 150
        radius: Theme.radiusLarge
        color: Theme.alpha(Theme.ground, 0.82)
        edgeWidth: 3
        edgeColor: Theme.alpha(HC_GameplayAssets.light, 0.6)
        shadow: 12

        Column {
            anchors.centerIn: parent
            spacing: 3

            Label { id: figure; anchors.horizontalCenter: parent.horizontalCenter; text: "0"; bold: true; fontSize: Theme.fontTitle; color: Theme.highlight }
            Caption { id: caption; width: fact.width - 2 * Theme.gap; align: Qt.AlignHCenter; fitted: true }
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#10245A" }
            GradientStop { position: 0.45; color: Theme.ground }
            GradientStop { position: 1; color: "#2A1566" }
        }
    }

    // The ground and its pitch.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 520
        width: 1020
        height: 780
        radius: 390
        gradient: Gradient { GradientStop { position: 0; color: HC_GameplayAssets.field } GradientStop { position: 1; color: HC_GameplayAssets.fieldEnd } }
        border { width: 6; color: Theme.alpha("white", 0.35) }

        Rectangle { anchors.centerIn: parent; width: 150; height: 560; radius: 12; color: "#C9B27C"; opacity: 0.85 }
        Rectangle { anchors.centerIn: parent; anchors.verticalCenterOffset: -230; width: 150; height: 6; color: "white"; opacity: 0.8 }
        Rectangle { anchors.centerIn: parent; anchors.verticalCenterOffset: 230; width: 150; height: 6; color: "white"; opacity: 0.8 }
    }

    IconButton { id: back; x: Theme.gap; y: 18; icon: "log-out"; key: "Common_015" }

    Surface {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        width: 420
        height: 102
        radius: height / 2
        color: Theme.alpha(Theme.ground, 0.85)
        edgeWidth: 2
        edgeColor: HC_GameplayAssets.light

        Row {
            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Caption { key: "HC_Result_503"; anchors.verticalCenter: parent.verticalCenter }
            Label { id: room; width: Math.min(implicitWidth, 240); fitted: true; bold: true; fontSize: Theme.fontSmall; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    Row {
        anchors { right: parent.right; rightMargin: Theme.gap }
        y: 42
        spacing: Theme.gapSmall

        Icon { name: "trophy"; side: 48; color: Theme.highlight; anchors.verticalCenter: parent.verticalCenter }
        Label { id: prize; fontSize: Theme.fontBody; bold: true; color: Theme.highlight; anchors.verticalCenter: parent.verticalCenter }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        spacing: Theme.gapSmall

        Heading { id: heading; anchors.horizontalCenter: parent.horizontalCenter; fontSize: Theme.fontHuge; color: HC_GameplayAssets.light }
        Label { id: role; anchors.horizontalCenter: parent.horizontalCenter; bold: true; fontSize: Theme.fontBody }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        spacing: Theme.gap

        Fact { id: wicketsBox; captionKey: "HC_Gameplay_507" }
        Fact { id: ballsBox; captionKey: "HC_Gameplay_508" }

        Surface {
            id: targetBox

            width: 300
            height: 150
            visible: false
            radius: Theme.radiusLarge
            color: Theme.alpha(Theme.highlight, 0.16)
            edgeWidth: 3
            edgeColor: Theme.highlight

            Label { id: target; anchors { fill: parent; margins: Theme.gap } align: Qt.AlignCenter; fitted: true; bold: true; fontSize: Theme.fontLarge; color: Theme.highlight }
        }
    }

    HC_PlayerSeat { id: mine; x: 24; y: 560; width: 504 }
    HC_PlayerSeat { id: theirs; x: 552; y: 560; width: 504; mirrored: true; accent: "#FFB27A" }

    // Over the pitch when the batsman is out.
    Surface {
        id: out

        anchors.horizontalCenter: parent.horizontalCenter
        y: 1120
        width: 480
        height: 168
        visible: false
        scale: 0
        z: 2
        radius: Theme.radiusLarge
        color: "#D7262F"
        colorEnd: "#8E1219"
        glossy: true
        edgeWidth: 5
        edgeColor: "#FFD0D0"
        lip: 10
        shadow: 30

        Heading { anchors.centerIn: parent; anchors.verticalCenterOffset: -5; key: "HC_Gameplay_509"; fontSize: 96; color: "white" }
    }

    Item {
        id: playable

        anchors.fill: parent
        visible: false

        HC_RunsPad { id: pad; anchors.horizontalCenter: parent.horizontalCenter; y: 1330 }
    }

    // Its two buttons stand at the top right, by the prize.
    HC_ChatPopup { corner: Qt.point(screen.width - Theme.gap, 138) }

    Confetti { id: confetti; anchors.fill: parent; z: 3 }

    HC_Matching { id: matching; anchors.fill: parent }

    // Over the matching view, whose time runs below it.
    HC_Toss { id: toss; y: 540 }

    HC_SettingsView {
        objectName: "settings"
        anchors.fill: parent
        settings: settingsPanel
        settingsButton: gear

        IconButton { id: gear; x: back.x + back.width + Theme.gap; y: back.y; icon: "settings"; key: "Common_029" }

        MatchSettings { id: settingsPanel; accent: HC_GameplayAssets.light }
    }
}
