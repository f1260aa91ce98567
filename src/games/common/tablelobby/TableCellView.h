#pragma once

#include "core/views/MVK_CellView.h"
#include "games/common/lobby/FreeGameAvailability.h"
#include "ui/buttons/Button.h"
#include "ui/pictures/Surface.h"

namespace ostrel {
struct MVK_OnlineUsersCount;
}

namespace ostrel::games {

/// A table type in a game's lobby: the whole cell is its button. It writes the line of players online and, where the
/// template has one, the free table's line; the game writes the rest in `FillTable`.
class TableCellView : public MVK_CellView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Button, tableButton)
    SCENE_REF(ostrel::Label, numberOfOnlinePlayersText)
    SCENE_OPTIONAL(ostrel::games::FreeGameAvailability, freeGameAvailability)
    /// Dimmed while a used-up free table waits for midnight.
    SCENE_OPTIONAL(QQuickItem, joinButtonImage)
    /// Centred on its anchor (y 0) when the online line is hidden.
    SCENE_OPTIONAL(QQuickItem, joinButtonRect)
    /// Green while anyone plays there, else grey.
    SCENE_OPTIONAL(ostrel::Surface, onlineDot)
    /// {0} is "green" or "grey", {1} the count and {2} the caption.
    SCENE_VALUE(QString, onlinePlayersFormat, "<color={0}></color>{2} <color=#FFCB57>{1}</color>")
    /// The caption's colour of a figure in `AmountText`.
    SCENE_VALUE(QString, captionColor, "#FFCB57")

public:
    Signal<> TableClickEvent;
    /// Set by the mediator; until then the cell fills nothing.
    bool IsInjectionsSatisifed = false;
    /// The count that the online line shows, for tests and for the template.
    int OnlinePlayers() const { return onlinePlayers; }

    using MVK_CellView::MVK_CellView;

    /// Fills the cell from its table, once it has one.
    void Initialize();
    /// Takes the table's record afresh, since the lobby writes the counts into the configuration's.
    void RefreshCellView() override
    {
        ReloadTable();
        Initialize();
    }

protected:
    void OnCreate() override;

    virtual QString TableTypeId() const { return {}; }
    virtual QString UserCount() const { return {}; }
    virtual bool IsFreeTable() const { return false; }
    /// The configuration's offsets of the counts; none before it is read.
    virtual const MVK_OnlineUsersCount* OnlineUsersCount() const { return nullptr; }
    virtual void FillTable() { }
    virtual void ReloadTable() { }

    /// The game's cell sets it with its record; the list may make a cell, and its mediator, before it gives one.
    bool hasTable = false;

    /// "Play free", or "Play" and the fee.
    QString JoinText(bool isFree, const QString& amount) const;
    /// A figure over its caption's text key, in the template's `captionColor`.
    QString AmountText(const QString& figure, const QString& captionKey) const;
    /// A fee or a prize as the lobby shows it.
    QString LocalCurrency(const QString& amount) const;

private:
    void SetOnlineUserCount();

    int onlinePlayers = 0;
};

} // namespace ostrel::games
