import QtQuick
import Ostrel.Shell
import Ostrel.Ui

OSG_HomeScreenGamesView {
    component GroupTitle: Row {
        property alias icon: glyph.name
        property alias key: title.key

        spacing: Theme.gapSmall

        Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; side: 48; color: Theme.gold; fillColor: Theme.alpha(Theme.gold, 0.3) }
        Heading { id: title; height: 84 }
    }

    popularGamesRect: popular
    otherGamesRect: other
    popularGameHeader: popularTitle
    otherGameHeader: otherTitle
    noGamesObject: none
    popularGameCell: HomeGameCell { width: 980; height: 400 }
    otherGameCell: HomeGameCell { width: 475; height: 550 }

    implicitWidth: 980
    implicitHeight: groups.implicitHeight

    Column {
        id: groups

        spacing: Theme.gapSmall

        GroupTitle { id: popularTitle; icon: "flame"; key: "Home_502" }
        Column { id: popular; spacing: 30; bottomPadding: Theme.gapSmall }
        GroupTitle { id: otherTitle; icon: "gamepad-2"; key: "Home_503" }
        Grid { id: other; columns: 2; spacing: 30 }
        EmptyState { id: none; width: 980; height: 720; visible: false; icon: "gamepad-2"; key: "Home_504" }
    }
}
