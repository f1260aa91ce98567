#pragma once

#include "platform/scene/Stage.h"

#include <QPointer>
#include <deque>

class QQmlComponent;

namespace ostrel::games {

/// Cards and the like that a card table builds ahead, so that a deal or a move does not build them in its own frame:
/// a table asks to keep so many copies of a template spare, takes one when it needs it, and may give one back.
/// Spares are built one a frame, and only in quiet frames: none in a frame that took or asked for one, or that
/// handled work from outside the frames, nor in the next two, so that the frames of the table's events and the work
/// that they leave to the frames after them carry no more than their own. They wait hidden under the
/// home item, and none is built while it is hidden.
class CardTableSpares : public Owner {
public:
    /// Frames after one that took or asked for a spare, in which none is built.
    static constexpr std::uint64_t BusyFrames = 2;

    /// Where spares are built and wait, and where a view taken without a spare is built too.
    void SetHome(QQuickItem* home) { this->home = home; }
    /// Work that comes in outside the frames, as the server's messages, makes its frame busy as a take does.
    void PutOffOn(Signal<>& work)
    {
        Listen(work, [this] { Busy(); });
    }

    /// Keeps so many copies of the template spare from now on. When several are short, those asked for first are
    /// built first.
    void Keep(const QString& name, int count) { Want(Find(name, nullptr), count); }
    void Keep(QQmlComponent* component, int count) { Want(Find({}, component), count); }

    /// A spare moved under `parent` at its origin and shown, or a new one built there when none is spare.
    template <class View>
    View* Take(const QString& name, QQuickItem* parent)
    {
        return Take<View>(Find(name, nullptr), name, parent);
    }
    template <class View>
    View* Take(QQmlComponent* component, QQuickItem* parent)
    {
        return Take<View>(Find({}, component), component, parent);
    }

    /// Gives back a view that the table shows no more, hidden at home, for the next Take; the table makes it as
    /// good as new when it takes it again.
    void GiveBack(const QString& name, QQuickItem* view) { Put(Find(name, nullptr), view); }
    void GiveBack(QQmlComponent* component, QQuickItem* view) { Put(Find({}, component), view); }

    /// Spares of the template waiting now.
    int Spare(const QString& name) const;
    int Spare(QQmlComponent* component) const;

private:
    struct Kind {
        QString name;
        QPointer<QQmlComponent> component;
        QList<QPointer<QQuickItem>> spares;
        int wanted = 0;

        bool Short() const { return (component || !name.isEmpty()) && spares.size() < wanted; }
        /// Forgets spares destroyed with their home.
        void Prune();
    };

    template <class View, class Source>
    View* Take(Kind& kind, const Source& source, QQuickItem* parent)
    {
        Busy();
        if (QQuickItem* spare = TakeSpare(kind, parent, View::staticMetaObject))
            return static_cast<View*>(spare);
        return Stage::Get().Instantiate<View>(source, parent);
    }

    Kind& Find(const QString& name, QQmlComponent* component);
    const Kind* Find(const QString& name, QQmlComponent* component) const;
    void Want(Kind& kind, int count);
    QQuickItem* TakeSpare(Kind& kind, QQuickItem* parent, const QMetaObject& type);
    void Put(Kind& kind, QQuickItem* view);
    void Busy();
    void OnFrame();

    /// A deque, so that a kind stays put while a view built for it asks for another.
    std::deque<Kind> kinds;
    QPointer<QQuickItem> home;
    std::uint64_t busyFrame = 0;
    bool listening = false;
};

} // namespace ostrel::games
