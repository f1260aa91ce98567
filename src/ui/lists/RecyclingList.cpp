/*
 * Keeps the start and end of every entry in `spans` and finds the rows in sight by binary search,
 * so that scrolling measures nothing while the number of entries stays the same. Row objects move
 * between `activeCells`, by entry, and `spareCells`, by template. Loading, scrolling and resizing
 * meet in ShowRowsInSight, which recycles the rows that have left before it asks the delegate for
 * new ones; the delegate calls back into TakeCell. `isArranging` is set meanwhile and makes a
 * nested reload wait.
 */
#include "ui/lists/RecyclingList.h"

#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/signals/Log.h"

#include <QScopedValueRollback>
#include <ranges>

namespace ostrel {

void RecyclingList::ReloadData(bool snapToTop)
{
    pendingLoad.Stop();
    // The delegate may ask for a reload while it fills a row. Done at once, that would replace the
    // spans and rows that ShowRowsInSight is still walking through, so it is scheduled instead,
    // with the same `snapToTop`.
    if (isArranging) {
        pendingLoad = Schedule(0, [this, snapToTop] { ReloadData(snapToTop); });
        return;
    }
    {
        const QScopedValueRollback arranging(isArranging, true);
        RecycleOutside(0, 0);
        MeasureRows();
        isLoaded = true;
        // Setting the position stops a flick, which a page that arrives meanwhile should not do.
        if (snapToTop || (ScrollPosition() > std::max(ScrollSize(), 0.0) && !IsDragging()))
            SetScrollPosition(snapToTop ? 0 : std::max(ScrollSize(), 0.0));
    }
    // Moves made while `isArranging` was set have shown nothing, so the rows are brought up here,
    // after the rollback.
    ShowRowsInSight();
}

void RecyclingList::ReloadAppended()
{
    const int count = CountEntries();
    if (!isLoaded || isArranging || pendingLoad.IsRunning() || count < std::ssize(spans))
        return ReloadData();
    double start = spans.empty() ? padding : spans.back().end + spacing;
    for (int index = int(spans.size()); index < count; ++index) {
        spans.push_back({start, start + std::max(delegate->GetCellViewSize(index), 0.0)});
        start = spans.back().end + spacing;
    }
    SetContentLength(spans.empty() ? 0 : spans.back().end + padding);
    ShowRowsInSight();
}

void RecyclingList::RefreshActiveCellViews()
{
    for (ListCell* cell : ActiveCells())
        cell->RefreshCellView();
}

void RecyclingList::ClearAll()
{
    pendingLoad.Stop();
    // Comes first: a move caused by the shrinking content would otherwise find the entries and the
    // spans at odds, and load everything again.
    isLoaded = false;
    RecycleOutside(0, 0);
    for (const auto& cells : std::exchange(spareCells, {}))
        std::ranges::for_each(cells, [](SceneObject* cell) { Destroy(cell); });
    spans.clear();
    SetContentLength(0);
}

void RecyclingList::ShowStatus(bool hasData)
{
    loadingLook->setVisible(!hasData);
    emptyLook->setVisible(hasData && CountEntries() == 0);
}

void RecyclingList::JumpToDataIndex(int dataIndex)
{
    if (!isLoaded || CountEntries() != std::ssize(spans))
        ReloadData();
    if (!spans.empty())
        SetScrollPosition(spans[std::clamp(dataIndex, 0, int(spans.size()) - 1)].start - padding);
}

QList<ListCell*> RecyclingList::ActiveCells() const
{
    QList<ListCell*> cells;
    for (SceneObject* cell : activeCells | std::views::values) {
        if (cell)
            cells.append(dynamic_cast<ListCell*>(cell));
    }
    return cells;
}

void RecyclingList::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    ScrollArea::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    for (const auto& [index, cell] : activeCells) {
        if (cell)
            Place(*cell, index);
    }
    ShowRowsInSight();
}

QQmlComponent* RecyclingList::FindTemplate(const QString& name)
{
    return &Stage::Get().GetTemplates().Get(name);
}

void RecyclingList::UseDelegate(ListDelegate* source, Lifetime lifetime)
{
    delegate = source;
    delegateLifetime = std::move(lifetime);
    isLoaded = false;
    pendingLoad.Stop();
    pendingLoad = Schedule(0, [this] { ReloadData(); });
}

int RecyclingList::CountEntries() const
{
    return HasDelegate() ? std::max(delegate->GetNumberOfCells(), 0) : 0;
}

void RecyclingList::MeasureRows()
{
    spans.clear();
    // With a padding of 5, a spacing of 10 and rows of 380 and 100, the spans are 5 to 385 and 395
    // to 495, and the content is 500 long. A negative size counts as 0.
    double start = padding;
    for (int index = 0, count = CountEntries(); index < count; ++index) {
        spans.push_back({start, start + std::max(delegate->GetCellViewSize(index), 0.0)});
        start = spans.back().end + spacing;
    }
    SetContentLength(spans.empty() ? 0 : spans.back().end + padding);
}

void RecyclingList::ShowRowsInSight()
{
    if (!isLoaded || isArranging || !HasDelegate() || !IsAlive())
        return;
    // The entries may have changed without a reload, and the delegate must never be asked for one that is gone.
    if (CountEntries() != std::ssize(spans)) {
        Log::Contain("RecyclingList/ReloadData", [this] { ReloadData(); });
        return;
    }

    const QScopedValueRollback arranging(isArranging, true);
    const double from = ScrollPosition();
    // The first row that ends after the top edge, up to the first that starts at or after the
    // bottom edge; rows that merely touch an edge are left out. With rows of 250 and 1000 units in
    // view from 300, `first` is 1 and `end` is 6, so rows 1 to 5 are shown.
    const int first = int(std::ranges::upper_bound(spans, from, {}, &Span::end) - spans.begin());
    const int end = int(std::ranges::lower_bound(spans, from + ViewportLength(), {}, &Span::start) - spans.begin());
    RecycleOutside(first, end);

    bool hasNewRows = false;
    // Each ShowRow runs the delegate's code, which may clear the list or destroy it or the
    // delegate, so all three are looked at again before every row.
    for (int index = first; index < end && isLoaded && HasDelegate() && IsAlive(); ++index) {
        if (!activeCells.contains(index)) {
            ShowRow(index);
            hasNewRows = true;
        }
    }
    // Tab and screen readers follow the order of the children.
    for (SceneObject* cell : activeCells | std::views::values) {
        if (hasNewRows && cell)
            Transform::SetAsLastSibling(cell);
    }
}

void RecyclingList::ShowRow(int dataIndex)
{
    // Lets TakeCell know the entry, and is undone even when the delegate throws, so that rows
    // cannot be taken at any other time.
    const QScopedValueRollback<std::optional<int>> wanted(wantedIndex, dataIndex);
    SceneObject* row = nullptr;
    // A row that fails leaves a gap, and is not asked for again while it stays in sight.
    Log::Contain("RecyclingList/GetCellView",
                 [&] { row = dynamic_cast<SceneObject*>(delegate->GetCellView(*this, dataIndex)); });
    activeCells[dataIndex] = row;
    // Rows that the delegate took but did not return go back to the spares; after a failure `row`
    // is null and that is all of them.
    for (SceneObject* taken : std::exchange(takenCells, {})) {
        if (taken != row)
            Recycle(taken);
    }
}

void RecyclingList::RecycleOutside(int first, int end)
{
    // Last first, so that after a reload each row is taken for the entry that it had.
    const auto cells = activeCells;
    // Walks a copy, as the loop erases from the map. Rows 0 to 3 join the spares as 3, 2, 1, 0,
    // and TakeCell, which takes the last, gives entry 0 its old row.
    for (const auto& [index, cell] : cells | std::views::reverse) {
        if (index < first || index >= end) {
            activeCells.erase(index);
            Recycle(cell);
        }
    }
}

void RecyclingList::Recycle(SceneObject* cell)
{
    if (!cell)
        return;
    spareCells[dynamic_cast<ListCell&>(*cell).madeFrom].append(cell);
    cell->setVisible(false);
}

SceneObject* RecyclingList::TakeCell(QQmlComponent* component)
{
    if (!wantedIndex)
        throw std::logic_error("Only the delegate's GetCellView may take a row");
    auto& spares = spareCells[component];
    spares.removeIf([](const SceneObject* spare) { return !spare; });
    SceneObject* cell = spares.isEmpty() ? nullptr : spares.takeLast().Get();
    if (cell) {
        Place(*cell, *wantedIndex);
        cell->setVisible(true);
    } else {
        cell = Stage::Get().Instantiate<SceneObject>(component, Content(), [&](QQuickItem& item) {
            // Recycle files the row under this template later, so that it is never handed out for
            // another.
            dynamic_cast<ListCell&>(item).madeFrom = component;
            Place(dynamic_cast<SceneObject&>(item), *wantedIndex);
        });
    }
    takenCells.append(cell);
    return cell;
}

void RecyclingList::Place(SceneObject& cell, int dataIndex) const
{
    const auto [start, end] = spans.at(dataIndex);
    const double breadth = (IsHorizontal() ? height() : width()) - 2 * sidePadding;
    // Worked out for a vertical list and transposed for a horizontal one: 1000 units high with a
    // side padding of 20, it puts a row of 380 that starts at 5505 at (5505, 20), with a size of
    // 380 by 960.
    const QPointF corner(sidePadding, start);
    const QSizeF size(breadth, end - start);
    cell.setPosition(IsHorizontal() ? corner.transposed() : corner);
    cell.setSize(IsHorizontal() ? size.transposed() : size);
    dynamic_cast<ListCell&>(cell).entryIndex = dataIndex;
}

} // namespace ostrel
