#pragma once

class QQmlComponent;

namespace ostrel {

/// Makes a scene object a row of a `RecyclingList`, which places and sizes it. A row is created once, and then disabled
/// and enabled again whenever it is used for another entry. The application's rows derive from `MVK_CellView`.
class ListCell {
public:
    /// The index of the entry on show.
    int DataIndex() const { return entryIndex; }
    /// Draws the same entry again.
    virtual void RefreshCellView() { }

protected:
    virtual ~ListCell() = default;

private:
    friend class RecyclingList;

    int entryIndex = 0;
    const QQmlComponent* madeFrom = nullptr;
};

} // namespace ostrel
