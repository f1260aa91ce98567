#pragma once

#include <QQuickItem>

namespace ostrel {

/// A short notice that fades by itself and takes no input.
class Toast : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToastBase)

public:
    using QQuickItem::QQuickItem;

    /// Shows the text as written, in place of any that is still up.
    void Show(const QString& text);

Q_SIGNALS:
    void requested(const QString& markup);
};

} // namespace ostrel
