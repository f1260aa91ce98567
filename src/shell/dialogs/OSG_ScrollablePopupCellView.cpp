#include "shell/dialogs/OSG_ScrollablePopupCellView.h"

namespace ostrel::shell {

void OSG_ScrollablePopupCellView::Initialize(const QString& text, double fontSize, Qt::Alignment textAlignment)
{
    cellText->SetText(text);
    cellText->SetFontSize(fontSize);
    cellText->SetAlign(textAlignment);
}

} // namespace ostrel::shell
