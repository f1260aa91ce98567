#pragma once

#include "core/views/MVK_EventView.h"
#include "ui/buttons/Button.h"
#include "ui/text/Label.h"

namespace ostrel {
struct MVK_WalletResponseVo;
}

namespace ostrel::games {

/// What a card table shows around its play: the loading state until the table is known, the wallet's plate and the
/// back button, with a busy look while a leave is under way. The back button stands above the loading state: until a
/// table has come it closes the game at once, as a chosen leave, and after that the game asks first.
class TableFrameView : public MVK_EventView {
    Q_OBJECT
    QML_NAMED_ELEMENT(TableFrameBase)
    SCENE_REF(QQuickItem, loadingView)
    SCENE_REF(ostrel::Label, loadingTableText)
    /// Beside the text, which then holds the values: the labels of a table's description, lined up on the separator.
    SCENE_OPTIONAL(ostrel::Label, loadingTableLabels)
    SCENE_OPTIONAL(QQuickItem, walletLayoutRect)
    SCENE_OPTIONAL(ostrel::Label, walletText)
    /// Turns while the amount is asked for.
    SCENE_OPTIONAL(QQuickItem, walletLoader)
    SCENE_REF(ostrel::Button, backButton)

public:
    /// True while no table has come: the game is to close at once.
    Signal<bool> BackButtonClicked;

    using MVK_EventView::MVK_EventView;

    /// A table, or its matching time, has come; a new search forgets it.
    void SetHasTable(bool has) { hasTable = has; }
    bool HasTable() const { return hasTable; }

    /// `tableText` is the player's choice of table, as plain text; lines of a label and a value split into columns.
    void SetActiveLoadingView(bool active, const QString& tableText = {});
    bool IsLoading() const { return loadingView->isVisible(); }
    /// With `showLoading` the button is busy exactly while it takes no press; without, a busy look ends once it does.
    void BackButtonInteractable(bool interactable, bool showLoading);
    /// The plate hides for an empty balance.
    void SetFetchingProfile();
    void SetWallet(const QString& balance);
    /// Main and win money, as the table shows them.
    static QString WalletText(const MVK_WalletResponseVo& wallet);

protected:
    void OnCreate() override;

private:
    bool hasTable = false;
};

} // namespace ostrel::games
