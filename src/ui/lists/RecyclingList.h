#pragma once

#include "ui/lists/ListCell.h"
#include "ui/lists/ScrollArea.h"

#include <QQmlComponent>

namespace ostrel {

class RecyclingList;

/// Where a list gets its rows; as a rule the mediator of its panel.
class ListDelegate {
public:
    virtual int GetNumberOfCells() = 0;
    /// The row's height, or its width in a horizontal list.
    virtual double GetCellViewSize(int dataIndex) = 0;
    /// Takes a row from `list.GetCellView`, fills all of it from the entry, and returns it.
    virtual ListCell* GetCellView(RecyclingList& list, int dataIndex) = 0;

protected:
    ~ListDelegate() = default;
};

/// A list of any length, of which only the rows in sight exist.
class RecyclingList : public ScrollArea {
    Q_OBJECT
    QML_NAMED_ELEMENT(RecyclingListBase)
    SCENE_OPTIONAL(QQmlComponent, cellTemplate)
    /// Both are hidden at first.
    SCENE_REF(QQuickItem, loadingLook)
    SCENE_REF(QQuickItem, emptyLook)
    SCENE_VALUE(double, spacing, 0)
    /// Before the first row and after the last.
    SCENE_VALUE(double, padding, 0)
    /// On either side of every row.
    SCENE_VALUE(double, sidePadding, 0)

public:
    using ScrollArea::ScrollArea;

    /// The rows are loaded in the next frame. The delegate is also an `Owner`, and is forgotten when it dies.
    template <class Delegate>
    void SetDelegate(Delegate* source)
    {
        UseDelegate(source, source->GetLifetime());
    }
    bool HasDelegate() const { return delegateLifetime.IsAlive(); }

    /// Asks the delegate for everything again. The list keeps its position, as far as it still reaches.
    void ReloadData(bool snapToTop = false);
    /// Asks the delegate only for the entries added at the end since the list last loaded: the rows in sight stay as
    /// they are. A list that has lost entries, or has not loaded, is reloaded.
    void ReloadAppended();
    void RefreshActiveCellViews();
    /// Destroys all rows; the list is empty until it is reloaded.
    void ClearAll();
    /// Shows the loading look until the data has arrived, and then the empty look if the delegate has no rows.
    void ShowStatus(bool hasData);

    /// Brings a row to the start of the list, or as near to it as the list can scroll.
    void JumpToDataIndex(int dataIndex);
    /// The rows in sight, in their order.
    QList<ListCell*> ActiveCells() const;

    /// For the delegate: a spare or a new row of the `cellTemplate`, of another template, or of the one of that name.
    /// Throws when the template is faulty or its root is no `Cell`.
    template <class Cell = ListCell>
    Cell* GetCellView()
    {
        return GetCellView<Cell>(cellTemplate.Get());
    }
    template <class Cell = ListCell>
    Cell* GetCellView(QQmlComponent* component)
    {
        auto* cell = dynamic_cast<Cell*>(TakeCell(component));
        if (!cell)
            throw std::logic_error("The row's template is no " + std::string(TypeName<Cell>()));
        return cell;
    }
    template <class Cell = ListCell>
    Cell* GetCellView(const QString& templateName)
    {
        return GetCellView<Cell>(FindTemplate(templateName));
    }

protected:
    void OnMoved() override { ShowRowsInSight(); }
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Span {
        double start;
        double end;
    };

    static QQmlComponent* FindTemplate(const QString& name);
    void UseDelegate(ListDelegate* source, Lifetime lifetime);
    int CountEntries() const;
    void MeasureRows();
    void ShowRowsInSight();
    void ShowRow(int dataIndex);
    void RecycleOutside(int first, int end);
    void Recycle(SceneObject* cell);
    SceneObject* TakeCell(QQmlComponent* component);
    void Place(SceneObject& cell, int dataIndex) const;

    ListDelegate* delegate = nullptr;
    Lifetime delegateLifetime;
    RoutineHandle pendingLoad;
    bool isLoaded = false;
    std::vector<Span> spans;
    std::map<int, Weak<SceneObject>> activeCells;
    QHash<const QQmlComponent*, QList<Weak<SceneObject>>> spareCells;
    /// While the delegate is asked for a row: its index, and what the delegate has taken.
    std::optional<int> wantedIndex;
    QList<Weak<SceneObject>> takenCells;
    bool isArranging = false;
};

} // namespace ostrel
