#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace ostrel::games {

/// The pawns' pictures in the order of `PawnColor`, for the templates that list them.
class PawnSprites : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<QUrl> all READ All CONSTANT)

public:
    using QObject::QObject;

    static QList<QUrl> All();
};

} // namespace ostrel::games
