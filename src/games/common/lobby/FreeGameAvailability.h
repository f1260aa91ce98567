#pragma once

#include "core/views/MVK_EventView.h"
#include "ui/text/Label.h"

namespace ostrel::games {

/// Writes a free table's line: the free games that are left today, or the time until the server's midnight.
class FreeGameAvailability : public MVK_EventView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ostrel::Label, label)
    /// Both are markup, with {0} for the caption and {1} for the figures.
    SCENE_VALUE(QString, availableFormat, "{0} {1}")
    SCENE_VALUE(QString, countdownFormat, "{0} {1}")

public:
    using MVK_EventView::MVK_EventView;

    /// The line stays empty for a paid table, and for a player to whom no allowance applies.
    void SetTable(bool isFreeTable);
    /// As it was when the table was set.
    bool IsUsedUp() const { return isUsedUp; }

protected:
    void OnDisable() override { countdown.Stop(); }

private:
    Routine CountDownToMidnight();
    void Write(const QString& format, const QString& captionKey, const QString& figures);

    RoutineHandle countdown;
    bool isUsedUp = false;
};

} // namespace ostrel::games
