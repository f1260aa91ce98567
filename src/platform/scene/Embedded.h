#pragma once

#include "platform/scene/SceneRef.h"

#include <QQuickItem>

namespace ostrel {

/// Holds a template of a module that may not be imported, by its name. It takes the template's implicit size.
///
///     Embedded { name: "HeaderBanner"; settings: ({ bannerTag: "wallet" }) }
class Embedded : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, name, {})
    /// First values of the template's properties.
    SCENE_VALUE(QVariantMap, settings, {})

public:
    using QQuickItem::QQuickItem;

protected:
    void componentComplete() override;
};

} // namespace ostrel
