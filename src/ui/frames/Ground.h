#pragma once

#include "ui/base/Painted.h"
#include "ui/theme/Theme.h"

#include <QUrl>

namespace ostrel {

/// The ground of a screen, lit from above in its accent, with its art over the light, as one opaque picture: the
/// window is drawn whole in every frame that moves anything, and a ground that hides what lies beneath it and blends
/// with nothing costs such a frame the least.
class Ground : public Painted {
    Q_OBJECT
    QML_ELEMENT

public:
    using Painted::Painted;

    QUrl Source() const { return source; }
    /// A relative address is taken from the template that holds the ground.
    void SetSource(const QUrl& newSource);

Q_SIGNALS:
    void sourceChanged();

protected:
    QImage Render() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY sourceChanged)
    CONTROL_PROPERTY(QColor, accent, Accent, Theme::Accent)

    void PaintGround(QPainter& painter) const;

    QUrl source;
    QString file;
};

} // namespace ostrel
