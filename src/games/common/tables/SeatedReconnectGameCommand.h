#pragma once

#include "core/commands/MVK_Command.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/ReadEvent.h"
#include "games/common/connection/GameConnection.h"

namespace ostrel::games {

/// The names by which a game of numbered seats reopens its table.
struct SeatedGameNames {
    QString socketId;
    QString gameplayScreen;
    QString lobbyScreen;
    QString confirmationPopup;
    /// The command's class, for its log line.
    QString commandName;
};

/// Reopens the table of a game that still runs, for the table screen to replay; or, while a table is open, says that
/// the game is over. `Model` has `SelectedTable`, `ReconnectedTable` and `TablesPlayed`; `Answer`, `isReconnected` and
/// `tableType`.
template <class Model, class Answer>
class SeatedReconnectGameCommand : public MVK_Command {
public:
    void Execute() override
    {
        MVK_Command::Execute();
        const SeatedGameNames names = Names();
        const auto envelope = MVK_SignalDataParser::Parse<MVK_SocketVo>(data, 0);
        if (!connection.IsOwn(envelope))
            return;
        const auto answer = ReadEvent<Answer>(envelope);
        if (answer && answer->isReconnected) {
            gameModel->SelectedTable = answer->tableType;
            gameModel->ReconnectedTable = envelope;
            if (ReportsResult(*answer))
                gameModel->TablesPlayed.Clear();
            panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
            panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::DialogLayer);
            OpenScreen(names.gameplayScreen);
            return;
        }
        MVK_Debug::LogFormat("<{0}/Execute> IsPlaying: {1}", names.commandName, appModel->IsPlaying);
        // A game whose result is on show has nothing to be told: its result stays, with its play-again.
        if (appModel->IsPlaying && !IsResultShown()) {
            panelSignals->ClearLayer.Dispatch(MVK_PanelConstants::PopupLayer);
            OpenGameOverConfirmationPopup(names);
        }
        gameModel->ReconnectedTable.reset();
    }

protected:
    virtual SeatedGameNames Names() const = 0;
    /// Whether the table screen will replay the game's end from this answer.
    virtual bool ReportsResult(const Answer& answer) const = 0;
    virtual bool IsResultShown() const { return false; }

private:
    void OpenGameOverConfirmationPopup(const SeatedGameNames& names)
    {
        MVK_ConfirmationPopupVo dialog(names.confirmationPopup);
        dialog.Heading = "Common_006";
        dialog.Message = "Confirmation_041";
        dialog.YesButtonText = "Common_003";
        dialog.OnYesButtonClicked = Callback([this, lobby = names.lobbyScreen] { OpenScreen(lobby); });
        OpenPanel(dialog);
    }

    Inject<Model> gameModel{this};
    GameConnection connection{this, std::function<QString()>([this] { return Names().socketId; })};
};

} // namespace ostrel::games
