#include "shell/dialogs/OSG_ScrollablePopupCellView.h"

namespace ostrel::shell {

void OSG_ScrollablePopupCellView::Initialize(const QString& text, double fontSize, Qt::Alignment textAlignment)
{
    // The text last: each of these lays a text out again.
    cellText->SetFontSize(fontSize);
    cellText->SetAlign(textAlignment);
    cellText->SetText(text);
}

} // namespace ostrel::shell
