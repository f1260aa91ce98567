#pragma once

#include "core/commands/MVK_Command.h"

namespace ostrel::games {

/// The base of the commands that take a player to a table. Each check deals with its own refusal.
class JoinCommand : public MVK_Command {
protected:
    /// Whether the allowance of free games permits this table.
    bool CanPlayTable(bool isFreeTable, const QString& confirmationPopupName);
    bool CanPay(double fee, const QString& lowBalancePopupName);
    bool IsSignedIn();
};

} // namespace ostrel::games
