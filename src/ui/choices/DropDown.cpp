/*
 * Holds an index into the options and an optional caption that overrides what the closed control
 * shows. Choosing another index or replacing the options drops that caption. The list opens and
 * closes through `SetOpen`, which `Refresh` and `itemChange` also call to close it.
 */
#include "ui/choices/DropDown.h"

#include "platform/text/Markup.h"

#include <QQmlEngine>

namespace ostrel {

void DropDown::SetOptions(const QList<DropDownOption>& newOptions)
{
    SetOpen(false);
    options = newOptions;
    value = Nearest(value);
    caption.reset();
    Q_EMIT optionsChanged();
    Q_EMIT captionChanged();
}

void DropDown::SetTexts(const QStringList& texts)
{
    QList<DropDownOption> plain;
    for (const QString& text : texts)
        plain.append({Markup::Escape(text)});
    SetOptions(plain);
}

int DropDown::Nearest(int index) const
{
    // The upper bound goes first: for an empty list it is -1, which the outer `max` lifts to 0.
    return std::max(0, std::min(index, Count() - 1));
}

void DropDown::SetValue(int index)
{
    // With three options, 7 becomes 2; if 2 is already chosen, nothing is announced and a caption
    // from `SetCaption` stays.
    if (Nearest(index) == value)
        return;
    value = Nearest(index);
    caption.reset();
    Q_EMIT captionChanged();
    ValueChanged.Dispatch(value);
}

DropDownOption DropDown::Caption() const
{
    return caption.value_or(options.value(value));
}

void DropDown::SetCaption(const DropDownOption& shown)
{
    caption = shown;
    Q_EMIT captionChanged();
}

void DropDown::SetOpen(bool isOpen)
{
    const bool opens = isOpen && !options.isEmpty();
    if (std::exchange(open, opens) != opens)
        Q_EMIT openChanged();
}

int DropDown::nextStartingWith(const QString& letter, int index) const
{
    for (int step = 1; step <= Count(); ++step) {
        // Wraps past the end: with five options and index 3 it tries 4, 0, 1, 2 and at last 3
        // itself.
        const int next = (index + step) % Count();
        if (Markup::ToPlainText(options.value(next).text).startsWith(letter, Qt::CaseInsensitive))
            return next;
    }
    return index;
}

QQuickItem* DropDown::canvas()
{
    QQuickItem* item = this;
    while (item->parentItem() && item->parentItem()->parentItem())
        item = item->parentItem();
    // QML may take ownership of a parentless object returned from an invokable, and would then
    // garbage-collect it.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

void DropDown::Refresh()
{
    Control::Refresh();
    if (!TakesInput())
        SetOpen(false);
}

void DropDown::itemChange(ItemChange change, const ItemChangeData& data)
{
    Control::itemChange(change, data);
    // The list is not our child on screen, so it would outstay a panel that closes.
    if (change == ItemVisibleHasChanged || change == ItemEnabledHasChanged || change == ItemSceneChange)
        SetOpen(false);
}

} // namespace ostrel
