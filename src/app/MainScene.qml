import QtQuick
import Ostrel.Account
import Ostrel.App
import Ostrel.Callbreak
import Ostrel.Core
import Ostrel.HandCricket
import Ostrel.Jinsor
import Ostrel.Ludo
import Ostrel.MegaTournament
import Ostrel.Rummy
import Ostrel.Services
import Ostrel.Shell
import Ostrel.SnakesAndLadders
import Ostrel.Tresko
import Ostrel.Ui

MVK_AppContextView {
    binders: [core, shell, account, ludo, jinsor, megaTournament, callbreak, handCricket, rummy, tresko, snakesAndLadders]
    toast: notice

    MVK_Binder { id: core }
    OSG_Binder { id: shell }
    OSG_AccountBinder { id: account }
    KDO_Binder { id: ludo }
    JNS_Binder { id: jinsor }
    MT_Binder { id: megaTournament }
    TKO_Binder { id: callbreak }
    HC_Binder { id: handCricket }
    MYO_Binder { id: rummy }
    TRO_Binder { id: tresko }
    SNL_Binder { id: snakesAndLadders }

    PanelManager { anchors.fill: parent }
    Toast { id: notice }
}
