#pragma once

#include "driver/EndToEnd.h"

namespace ostrel::test {

/// A player with 100 in the main balance, 2,000 won and 50 of bonus.
class WalletFixture : public EndToEnd {
protected:
    void OpenWallet()
    {
        sandbox.SetWallet({{"main", 100}, {"win", 2000}, {"bonus", 50}});
        StartSignedIn();
        Open("walletButton", "WalletPopup");
    }
    void Open(const Name& button, const Name& panel)
    {
        Press(button);
        WaitForPanel(panel);
    }
    void Dismiss(const QString& panel, const QString& button = "okayButton")
    {
        Press(panel + "/" + button);
        WaitUntilGone(panel);
    }
    void SetPayments(const Json& patch) { sandbox.SetConfig({{"payments", patch}}); }

    /// Two clicks on the same spot, whatever lies there by the second.
    void DoublePress(const Name& button);
};

} // namespace ostrel::test
