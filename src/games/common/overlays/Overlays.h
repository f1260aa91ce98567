#pragma once

#include "core/views/MVK_EventView.h"
#include "games/common/countdown/Countdown.h"
#include "ui/text/Label.h"

namespace ostrel::games {

/// The shared text of the unit after a count of one second.
inline const QString SecondKey = "Common_501";

/// While the server looks for players: the table, and the seconds to the search's deadline, then a request to wait.
/// A game's view derives from it and names its texts; its mediator starts it from the game's signals.
class MatchingOverlayView : public MVK_EventView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(ostrel::Label, matchingText)
    SCENE_REF(ostrel::Label, tableInfoText)
    /// Beside the text, which then holds the values: the labels of a table's description, lined up on the separator.
    SCENE_OPTIONAL(ostrel::Label, tableInfoLabels)
    SCENE_REF(QQuickItem, matchingCanvas)

public:
    using MVK_EventView::MVK_EventView;

    bool IsShowing() const { return isShowing; }
    /// Rounded up to whole seconds; the first frame after it shows the count.
    void SetMatchingTimeout(double timeout) { matchingTimeout = std::ceil(timeout); }
    void SetTableInfo(const QString& tableInfo);
    void SetMatchingMessage(bool isActive, const QString& message);
    void SetActiveLayout(bool active);
    void StopMatching();
    void UpdateInternal(double seconds);

protected:
    struct Keys {
        QString matching;
        QString seconds;
        QString wait;
        /// The unit after a count of one.
        QString second = SecondKey;
    };
    virtual Keys MatchingKeys() const = 0;
    /// Once, as the count reaches the deadline and the request to wait shows.
    virtual void OnMatchingTimedOut() { }
    /// The search's text with the seconds left, as shown.
    virtual QString MatchingMessage(const QString& matching, const QString& seconds, const QString& unit) const;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(double deltaTime) override;

private:
    double matchingTimeout = -1;
    bool isShowing = false;
    Keys texts;
};

/// Before a round: the seconds to its start, with the game's sound cued to end on it. A game's view derives from it
/// and says the message.
class RoundOverlayView : public MVK_EventView {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(ostrel::Label, roundText)
    SCENE_REF(QQuickItem, roundCanvas)

public:
    using MVK_EventView::MVK_EventView;

    /// `sound`, of `soundLength` seconds, ends on the start; none without a name.
    void SetRoundStartTimeout(double seconds, const QString& sound = {}, double soundLength = 0);
    void SetRoundStartMessage(bool active, const QString& message);
    void Reset();
    void UpdateInternal(double seconds);

protected:
    /// The text for `shown` whole seconds left.
    virtual QString RoundMessage(const QString& shown) const = 0;
    /// The unit after the count shown: "second" for one, else the text of `manyKey`.
    QString SecondsUnit(const QString& manyKey) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(double deltaTime) override { UpdateInternal(deltaTime); }

private:
    Countdown countdown;
    int shownSeconds = 0;
};

} // namespace ostrel::games
