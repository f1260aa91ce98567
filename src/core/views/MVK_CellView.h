#pragma once

#include "core/views/MVK_EventView.h"
#include "ui/lists/ListCell.h"

namespace ostrel {

/// The base of a row of a recycling list: a view like any other, so it may have a mediator.
class MVK_CellView : public MVK_EventView, public ListCell {
    Q_OBJECT
    QML_ELEMENT

public:
    using MVK_EventView::MVK_EventView;
};

} // namespace ostrel
