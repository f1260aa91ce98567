#pragma once

namespace ostrel {
class CommandBinder;
class MediationBinder;
} // namespace ostrel

namespace ostrel::ludo {

class KDO_GameSignals;

/// For the match's context: the mediators of the board, the seats, the input and the chat.
void BindBoardViews(MediationBinder& mediation);
/// The commands that place pawns, and those of the chat.
void BindBoardCommands(CommandBinder& commands, KDO_GameSignals& gameSignals);

} // namespace ostrel::ludo
