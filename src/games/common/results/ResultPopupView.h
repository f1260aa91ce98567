#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/effects/Confetti.h"

#include <QColor>
#include <QQmlComponent>

namespace ostrel::games {

/// One player's row of a round's result. The template draws the winner's look from `winner`, in its colours.
class ResultCell : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool winner READ IsWinner NOTIFY winnerChanged)
    Q_PROPERTY(QColor winnerCellColor MEMBER winnerCellColor NOTIFY lookChanged)
    Q_PROPERTY(QColor winnerSepratorColor MEMBER winnerSepratorColor NOTIFY lookChanged)
    Q_PROPERTY(QColor otherCellColor MEMBER otherCellColor NOTIFY lookChanged)
    Q_PROPERTY(QColor otherSepratorCellColor MEMBER otherSepratorCellColor NOTIFY lookChanged)

public:
    using QQuickItem::QQuickItem;

    bool IsWinner() const { return winner; }
    void SetWinner(bool isWinner);

Q_SIGNALS:
    void winnerChanged();
    void lookChanged();

private:
    bool winner = false;
    QColor winnerCellColor{0, 105, 4, 255};
    QColor winnerSepratorColor{252, 238, 33, 255};
    QColor otherCellColor{5, 57, 0, 255};
    QColor otherSepratorCellColor{0, 127, 0, 120};
};

/// The base of a round's result popup: one row per listed player, in the payload's order, and the confetti of a win.
class ResultPopupView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    /// The rows laid out in the template. More are made from `resultCellTemplate`, beside the first: give it a size,
    /// since a positioner leaves out an item of none.
    SCENE_LIST(QQuickItem, resultCells)
    SCENE_OPTIONAL(QQmlComponent, resultCellTemplate)
    SCENE_OPTIONAL(ostrel::Confetti, confettiParticles)

public:
    using MVK_PanelView::MVK_PanelView;

    /// The laid-out row at `index`; past them, a new row made once for each index. None, and a log line, when none
    /// can be made.
    QQuickItem* GetResultCell(qsizetype index);
    template <class Cell>
    Cell* GetResultCellAs(qsizetype index)
    {
        return qobject_cast<Cell*>(GetResultCell(index));
    }
    /// Before the rows are filled again: a player who has left keeps none.
    void HideResultCells();
    const QList<Ref<QQuickItem>>& GetResultCells() const { return resultCells; }
    /// "GameWon" and the confetti, or "GameLose": once a round, as `RoundOutcome` says.
    void PlayOutcome(bool won);
    ostrel::Confetti* GetConfetti() const { return confettiParticles; }
};

} // namespace ostrel::games
