#pragma once

#include "core/requests/MVK_PanelVo.h"

#include <QStringList>
#include <memory>

namespace ostrel {

class ContentBundle;

class MVK_IPanelModel {
public:
    virtual ~MVK_IPanelModel() = default;

    /// The screens that never enter the history.
    QStringList IgnoreHistory;
    QList<std::shared_ptr<MVK_IPanelVo>> History;
    /// The last screen that was opened, on whatever layer.
    QString CurrentScreen;
    /// That of the loaded game.
    std::shared_ptr<ContentBundle> CurrentContentBundle;

    virtual void UnloadContentBundle() = 0;
};

} // namespace ostrel
