/*
 * Resolves names to items by walking the live item tree, and describes that tree in words for
 * failures. A search tries the name whole, then step by step, with the items found by one step
 * serving as scopes for the next, or as anchors when they are labels. Candidates come from view
 * references, from names, ids, panels and classes, and from displayed text. They are then filtered
 * for visibility and sorted as one reads. Nothing is cached between searches, so results are bare
 * pointers that hold only while the tree keeps those items.
 */
#include "driver/Finder.h"

#include "core/panels/MVK_PanelView.h"
#include "core/requests/MVK_PanelVo.h"
#include "ui/base/Control.h"
#include "ui/fields/Field.h"
#include "ui/text/Label.h"

#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QRegularExpression>

namespace ostrel::test {
namespace {

/// A layout may change the one around it, which was laid out just before.
constexpr int MostPolishPasses = 8;

// Opacity is the item's own, so an item inside a transparent parent still passes; IsShown climbs
// the parents for that.
bool IsDrawn(const QQuickItem* item)
{
    return item->isVisible() && item->opacity() > 0;
}

void Collect(QQuickItem* item, bool shownOnly, Items& items)
{
    // Leaving here skips the whole subtree, since children of a hidden or transparent item are not
    // drawn either.
    if (shownOnly && !IsDrawn(item))
        return;
    items.append(item);
    Items children = item->childItems();
    // The sort is stable because siblings of equal z are drawn in child order. Checking through
    // as_const first avoids copying the shared list when it is already in order.
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::as_const(children))
        Collect(child, shownOnly, items);
}

QString IdOf(const QQuickItem* item)
{
    const QQmlContext* context = qmlContext(item);
    return context ? context->nameForObject(item) : QString();
}

/// "ostrel::Button" and "Button_QMLTYPE_7" are both "Button".
QByteArrayView ShortName(const QMetaObject* type)
{
    // The result is a view into the meta-object's own string. "Button_QMLTYPE_7" is cut at 6 to
    // "Button"; without a colon lastIndexOf gives -1, so the slice starts at 0.
    const QByteArrayView name(type->className());
    const qsizetype suffix = name.indexOf("_QML");
    return name.first(suffix < 0 ? name.size() : suffix).sliced(name.lastIndexOf(':') + 1);
}

bool IsOfType(const QQuickItem* item, const QByteArray& name)
{
    for (const QMetaObject* type = item->metaObject(); type; type = type->superClass()) {
        if (ShortName(type) == name)
            return true;
    }
    return false;
}

/// The items that a view's reference of this name holds.
Items ReferencedBy(QQuickItem* view, const QByteArray& name)
{
    // Properties that QQuickItem itself has, such as "parent" or "children", lie below its
    // property count and are not references. An item that is no SceneObject gets -1 and leaves the
    // same way.
    const int index = qobject_cast<SceneObject*>(view) ? view->metaObject()->indexOfProperty(name) : -1;
    if (index < QQuickItem::staticMetaObject.propertyCount())
        return {};
    Items items{qobject_cast<QQuickItem*>(view->metaObject()->property(index).read(view).value<QObject*>())};
    const QQmlListReference list(view, name);
    for (qsizetype i = 0; list.isReadable() && i < list.count(); ++i)
        items.append(qobject_cast<QQuickItem*>(list.at(i)));
    // Null stands for a property that is no single item, as well as for an empty list entry, so an
    // index counts only the filled entries.
    items.removeAll(nullptr);
    return items;
}

const QQuickItem* PanelOf(const QQuickItem* item)
{
    while (item && PanelName(item).isEmpty())
        item = item->parentItem();
    return item;
}

/// The topmost panel first, and within a panel as one reads.
void SortAsRead(Items& items, QQuickItem* root)
{
    if (items.size() < 2)
        return;
    // Hidden items are included, so that panels found by All have a position too.
    const Items drawn = Flatten(root, false);
    std::ranges::stable_sort(items, {}, [&](const QQuickItem* item) {
        const QPoint corner = item->mapToItem(root, {}).toPoint();
        // Panels at positions 3 and 40 get the keys -3 and -40, so the later drawn one leads.
        // Items outside any panel have no position, -1, which becomes 1 and puts them last.
        // Rounding to whole pixels keeps a fraction in y from splitting a row.
        return std::tuple(-drawn.indexOf(PanelOf(item)), corner.y(), corner.x());
    });
}

void AppendNew(Items& items, const Items& more)
{
    for (QQuickItem* item : more) {
        if (!items.contains(item))
            items.append(item);
    }
}

/// What a test would call a control: its view's reference, or else its id.
QString NameOf(const QQuickItem* item)
{
    // Climbs from the parent, so the nearest view that refers to the item gives the name. For an
    // item in a list this is the list's name, without an index.
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        const QMetaObject* type = view->metaObject();
        for (int i = QQuickItem::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
            if (ReferencedBy(view, type->property(i).name()).contains(item))
                return type->property(i).name();
        }
    }
    return item->objectName().isEmpty() ? IdOf(item) : item->objectName();
}

} // namespace

// The root is borrowed, so it must outlive the finder.
Finder::Finder(QQuickItem* root, Translate translate)
    : root(root)
    , translate(std::move(translate))
{
}

Items Finder::Shown(const QString& name) const
{
    return Search(name, true);
}

Items Finder::All(const QString& name) const
{
    return Search(name, false);
}

Items Finder::Search(const QString& name, bool shownOnly) const
{
    // A text may hold a slash of its own.
    Items found = Match({root}, name, shownOnly);
    if (!found.isEmpty() || !name.contains(u'/'))
        return found;

    found = {root};
    for (const QString& step : name.split(u'/')) {
        // For "₹ 10/playButton" the first step finds labels, which contain no button, so the
        // second searches around them. A step without a match leaves no scopes, and the result
        // stays empty.
        const bool areTexts = !found.isEmpty() && qobject_cast<Label*>(found.first());
        found = areTexts ? MatchNear(found, step, shownOnly) : Match(found, step, shownOnly);
    }
    return found;
}

Items Finder::Match(const Items& scopes, const QString& step, bool shownOnly) const
{
    static const QRegularExpression indexed(R"(^(.+)\[(\d+)\]$)");
    const QRegularExpressionMatch index = indexed.match(step);
    const QString name = index.hasMatch() ? index.captured(1) : step;
    const QByteArray latin = name.toUtf8();
    const QString text = translate(name);

    Items referenced;
    Items named;
    Items showing;
    bool isList = false;
    for (QQuickItem* scope : scopes) {
        for (QQuickItem* item : Flatten(scope, shownOnly)) {
            // A shown view may refer to a hidden item, or to one outside the scope's subtree, so
            // visibility has to be checked again below.
            const Items parts = ReferencedBy(item, latin);
            isList = isList || parts.size() > 1;
            AppendNew(referenced, parts);
            // An empty translation must match nothing, or else items without any text would count
            // as showing it.
            if (item->objectName() == name || IdOf(item) == name || PanelName(item) == name || IsOfType(item, latin))
                AppendNew(named, {item});
            else if (!text.isEmpty() && OwnText(item) == text)
                AppendNew(showing, {item});
        }
    }

    const auto dropHidden = [shownOnly](Items& items) {
        items.removeIf([shownOnly](const QQuickItem* item) { return shownOnly && !IsShown(item); });
    };
    Items found = referenced;
    // A list keeps its own order and hidden members until the index is applied. If the first of
    // three digits is hidden, "digitTexts[2]" is still the third; dropping it earlier would leave
    // nothing at 2. Other matches are filtered and sorted first, so their index counts what is
    // left. An index past the end gives an empty result.
    if (!isList) {
        dropHidden(found);
        AppendNew(found, named);
        AppendNew(found, showing);
        SortAsRead(found, root);
    }
    if (index.hasMatch())
        found = found.mid(index.captured(2).toInt(), 1);
    dropHidden(found);
    return found;
}

// Climbs from each anchor until a step matches, and keeps the matches that took the fewest climbs.
// If one text has the button in its parent (1) and another only in its grandparent (2), the first
// wins; equal climbs are merged.
Items Finder::MatchNear(const Items& anchors, const QString& step, bool shownOnly) const
{
    Items nearest;
    int leastClimb = INT_MAX;
    for (QQuickItem* scope : anchors) {
        Items found;
        int climb = 0;
        while (scope && (found = Match({scope}, step, shownOnly)).isEmpty()) {
            // A row is a view. Looking beyond it would find what belongs to another row.
            scope = qobject_cast<SceneObject*>(scope) ? nullptr : scope->parentItem();
            ++climb;
        }
        if (!found.isEmpty() && climb < leastClimb)
            std::tie(nearest, leastClimb) = std::tuple(found, climb);
        else if (climb == leastClimb)
            AppendNew(nearest, found);
    }
    return nearest;
}

Items Flatten(QQuickItem* item, bool shownOnly)
{
    Items items;
    Collect(item, shownOnly, items);
    return items;
}

bool IsShown(const QQuickItem* item)
{
    // The null above the topmost item ends the recursion and counts as shown.
    return !item || (IsDrawn(item) && IsShown(item->parentItem()));
}

QString PanelName(const QQuickItem* item)
{
    const auto* panel = qobject_cast<const MVK_PanelView*>(item);
    return panel && panel->panelVo ? panel->panelVo->Name : QString();
}

QString OwnText(const QQuickItem* item)
{
    // A null item fails both casts and gives an empty text, which PartText relies on when a view
    // has no such part.
    if (const auto* label = qobject_cast<const Label*>(item))
        return label->PlainText().trimmed();
    const auto* field = qobject_cast<const Field*>(item);
    return field ? field->Text() : QString();
}

QString PartText(const QQuickItem& view, const char* part)
{
    return OwnText(view.property(part).value<QQuickItem*>());
}

QStringList TextsIn(QQuickItem* item)
{
    // A field is read for what was typed, not for its hint.
    if (qobject_cast<Field*>(item))
        return {OwnText(item)};
    QStringList texts;
    for (const QQuickItem* part : Flatten(item))
        texts.append(OwnText(part));
    texts.removeAll(QString());
    return texts;
}

QString Describe(const QQuickItem* item)
{
    const QString name = NameOf(item);
    const QString type = QString::fromLatin1(ShortName(item->metaObject()));
    const QQuickItem* panel = PanelOf(item);
    // Gives, for example, "closeButton of WalletPopup", or "a Button of WalletPopup" when it has
    // no name.
    return (name.isEmpty() ? "a " + type : name) + (panel ? " of " + PanelName(panel) : QString());
}

QString DescribeScreen(QQuickItem* root)
{
    struct Section {
        const QQuickItem* panel;
        QStringList texts;
        QStringList controls;
    };
    QList<Section> sections;
    for (const QQuickItem* item : Flatten(root)) {
        // A new section starts when the panel differs from that of the item before; a null panel
        // stands for the scene outside the panels.
        if (sections.isEmpty() || sections.last().panel != PanelOf(item))
            sections.append({PanelOf(item)});
        if (const QString text = OwnText(item); !text.isEmpty())
            sections.last().texts.append('"' + text.simplified() + '"');
        if (const auto* control = qobject_cast<const Control*>(item); control && !NameOf(item).isEmpty())
            sections.last().controls.append(NameOf(item) + (control->TakesInput() ? "" : " (disabled)"));
    }

    QString lines;
    for (const auto& [panel, texts, controls] : sections) {
        // A panel is listed even when it has no texts or controls, so that the report still shows
        // it is open.
        if (panel || !texts.isEmpty() || !controls.isEmpty())
            lines += QString("  %1: %2\n").arg(panel ? PanelName(panel) : "(scene)", texts.join(' '));
        if (!controls.isEmpty())
            lines += "    controls: " + controls.join(", ") + '\n';
    }
    return lines;
}

void Polish(QQuickItem* root)
{
    size_t before = 0;
    for (int pass = 0; pass < MostPolishPasses; ++pass) {
        size_t geometry = 0;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            // Only visibility counts here, so transparent items are laid out as well, unlike in
            // Flatten.
            if (!item->isVisible())
                return;
            item->ensurePolished();
            // By index, since laying out a list makes and frees rows.
            for (qsizetype i = 0; i < item->childItems().size(); ++i)
                visit(item->childItems().at(i));
            // The hash is taken after the children are laid out, since they may resize their
            // parent, and is chained from item to item, so a move anywhere visible changes it.
            geometry = qHashMulti(geometry, item->x(), item->y(), item->width(), item->height());
        };
        visit(root);
        // Stops once two passes in a row give the same geometry, so a settled tree normally takes
        // two passes. One that keeps changing is left as it is after the last permitted pass.
        if (std::exchange(before, geometry) == geometry)
            return;
    }
}

} // namespace ostrel::test
