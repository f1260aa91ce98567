#pragma once

#include <QList>
#include <QString>
#include <functional>

class QQuickItem;

namespace ostrel::test {

using Items = QList<QQuickItem*>;

/// Finds items by the names that `Name` describes.
class Finder {
public:
    using Translate = std::function<QString(const QString& key)>;

    Finder(QQuickItem* root, Translate translate);

    /// The shown ones, from the top left; of several panels, the topmost first.
    Items Shown(const QString& name) const;
    /// Hidden ones too, to explain a failure.
    Items All(const QString& name) const;

private:
    Items Search(const QString& name, bool shownOnly) const;
    Items Match(const Items& scopes, const QString& step, bool shownOnly) const;
    Items MatchNear(const Items& anchors, const QString& step, bool shownOnly) const;

    QQuickItem* root;
    Translate translate;
};

/// The item and what is below it, in the order of drawing.
Items Flatten(QQuickItem* item, bool shownOnly = true);
bool IsShown(const QQuickItem* item);
/// Empty unless the item is a panel.
QString PanelName(const QQuickItem* item);
/// What this very item shows, without markup; empty unless it is a label or holds what was typed.
QString OwnText(const QQuickItem* item);
/// The own text of the part that a view names by a reference, such as a table cell's `joinAmountText`.
QString PartText(const QQuickItem& view, const char* part);
/// That of the item and of all that is shown below it.
QStringList TextsIn(QQuickItem* item);
/// Enough to recognise it in a failure.
QString Describe(const QQuickItem* item);
/// One line a panel, with its texts and its controls.
QString DescribeScreen(QQuickItem* root);

/// Lays out what would otherwise wait for the next drawing.
void Polish(QQuickItem* root);

} // namespace ostrel::test
