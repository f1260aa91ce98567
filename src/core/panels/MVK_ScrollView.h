#pragma once

#include "core/panels/MVK_PanelView.h"
#include "ui/lists/RecyclingList.h"

namespace ostrel {

/// A panel with a recycling list, which brings its own loading and empty looks:
///
///     listScroller: list
///     RecyclingList { id: list; emptyKey: "Coupons_001"; cellTemplate: CouponsCell { } }
class MVK_ScrollView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF_AS(ostrel::RecyclingList, ListScroller, listScroller)

public:
    using MVK_PanelView::MVK_PanelView;

    QQuickItem* Loading() const { return ListScroller->loadingLook; }
    QQuickItem* NoData() const { return ListScroller->emptyLook; }
    QQmlComponent* ListCellView() const { return ListScroller->cellTemplate; }

    /// The first delegate stays.
    template <class Delegate>
    void SetDelegate(Delegate* delegate)
    {
        if (!ListScroller->HasDelegate())
            ListScroller->SetDelegate(delegate);
    }
    /// Also makes a method of the delegate the one that hears of scrolling.
    template <class Delegate>
    void SetDelegate(Delegate* delegate, void (Delegate::*scrolled)())
    {
        SetDelegate(delegate);
        SetScrolledCallback(delegate->Guard(scrolled));
    }

    void ReloadData(bool snapToTop);
    void RefreshActiveCellViews();

private:
    void SetScrolledCallback(std::function<void()> scrolled);
};

} // namespace ostrel
