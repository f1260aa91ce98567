#pragma once

#include "platform/injection/Injector.h"
#include "platform/scene/ContextView.h"

namespace ostrel::games {

class ChatTable;

/// Holds a game's chat popup. Its context gives the popup and its cells the game's own table and their mediators, so
/// that games whose tables share the application's context each keep their own chat. A game's class names its table,
/// which the game binds across contexts (`injector.BindSingleton<TKO_ChatTable>().CrossContext()`):
///
///     class TKO_ChatScope : public games::ChatScope {
///         Q_OBJECT
///         QML_ELEMENT
///     public:
///         using ChatScope::ChatScope;
///     protected:
///         games::ChatTable& Table(Injector& parent) override { return parent.Get<TKO_ChatTable>(); }
///     };
///
///     TKO_ChatScope { anchors.fill: parent; ChatPopup { accent: ... } }      // and `corner: ...` where it is used
class ChatScope : public ContextView {
    Q_OBJECT
    QML_ANONYMOUS
    /// Handed to the popup inside, so that a game's template sets its buttons' place on the scope itself. A plain
    /// property rather than an alias of the popup's: an alias of a point failed to carry it in the compiled templates.
    Q_PROPERTY(QPointF corner READ Corner WRITE SetCorner NOTIFY CornerChanged)

public:
    using ContextView::ContextView;

    QPointF Corner() const { return corner.value_or(QPointF()); }
    void SetCorner(QPointF point);

Q_SIGNALS:
    void CornerChanged();

protected:
    virtual ChatTable& Table(Injector& parent) = 0;

    std::unique_ptr<Context> CreateContext(std::shared_ptr<Injector> parent) final;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void HandOn(QQuickItem* child) const;

    std::optional<QPointF> corner;
};

} // namespace ostrel::games
