#pragma once

#include "core/panels/MVK_PanelView.h"
#include "games/ludo/search/KDO_OngoingGameItemView.h"

namespace ostrel::ludo {

/// Offers the tables that are filling now, after a search at a high fee has found nobody.
class KDO_OngoingSearchView : public MVK_PanelView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(ostrel::ludo::KDO_OngoingGameItemView, activeMatchList)
    SCENE_REF(ostrel::Button, closeButton)
    SCENE_REF(QQuickItem, loadingObject)
    SCENE_REF(QQuickItem, noDataObject)

public:
    Signal<> closeButtonClicked;

    using MVK_PanelView::MVK_PanelView;

    /// Shows as many as the template has rows for.
    void InitActiveMatchList(const QList<KDO_OngoingSearch>& searches);

protected:
    void OnCreate() override { ListenToClick(closeButton->Clicked, closeButtonClicked); }
};

} // namespace ostrel::ludo
