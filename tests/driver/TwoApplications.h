#pragma once

#include "driver/EndToEnd.h"

namespace ostrel::test {

/// Two running applications at one table, each with its own data folder and player: this test's plays the host, a copy
/// of the test in another process the guest. `Player` is the game's fixture; the game gives the guest's roles, beside
/// "shows" (whether the guest's screen shows a text), "openLobby" where the game's fixture opens one, and, for a game
/// that names its result popup, "result" (its rows).
///
///     class CallbreakTwoApplications : public TwoApplications<CallbreakPlayer> {
///         Partner::Roles GuestRoles() override { return {{"join", Partner::Doing([this] { ... })}}; }
///     };
template <class Player>
class TwoApplications : public Player {
protected:
    static inline const QString GuestNumber = "9123456789";
    /// As the sandbox names the two players.
    static inline const QString HostName = "User543210";
    static inline const QString GuestName = "User456789";

    virtual Partner::Roles GuestRoles() = 0;
    /// The popup of the result, whose `resultPlayersData` are its rows; none for a game that reads its result itself.
    virtual QString ResultPopup() const { return {}; }

    void SetUp() override
    {
        Player::SetUp();
        Partner::Roles roles = GuestRoles();
        roles.emplace("shows", [this](const Json& text) { return Json(this->Shows(text.AsText())); });
        if constexpr (requires { this->OpenLobby(); })
            roles.emplace("openLobby", Partner::Doing([this] { this->OpenLobby(); }));
        if (!ResultPopup().isEmpty())
            roles.emplace("result", [this](const Json&) { return Result(); });
        if (this->ServeAsPartner(roles))
            GTEST_SKIP() << "played the guest";
    }

    Partner& StartGuest() { return this->StartPartner(GuestNumber); }

    /// Until each shows the other at the table.
    void WaitUntilBothSeated(Partner& guest, double seconds = EndToEnd::Patience)
    {
        this->WaitUntil([&] { return this->Shows(GuestName) && guest.Run("shows", HostName).AsBool(); }, seconds);
    }

    /// The result's rows once they have settled.
    Json Result()
    {
        this->WaitForPanel(ResultPopup());
        this->Step(1);
        Json rows = Json::Array();
        for (const QString& row : this->Texts(ResultPopup() + "/resultPlayersData"))
            rows.Append(row);
        return rows;
    }

    /// Both show the same result, with both players in it.
    void ExpectTheSameResult(Partner& guest)
    {
        const Json rows = Result();
        EXPECT_EQ(guest.Run("result"), rows);
        for (const QString& name : {HostName, GuestName})
            EXPECT_TRUE(rows.Dump().contains(name)) << rows.Dump().toStdString();
    }
};

} // namespace ostrel::test
