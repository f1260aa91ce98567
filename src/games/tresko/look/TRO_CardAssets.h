#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace ostrel::tresko {

/// The pictures that a Tresko card lays on the kit's face: its back and each suit's pip. The rank is text. Its values
/// are the template's (`TRO_CardAssets.qml`), which every card holds, also in popups that open with no game loaded.
class TRO_CardAssets : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TRO_CardAssetsBase)
    Q_PROPERTY(QUrl cardBackSprite MEMBER cardBackSprite)
    Q_PROPERTY(QUrl clubCardSprite MEMBER clubCardSprite)
    Q_PROPERTY(QUrl diamondCardSprite MEMBER diamondCardSprite)
    Q_PROPERTY(QUrl heartCardSprite MEMBER heartCardSprite)
    Q_PROPERTY(QUrl spadeCardSprite MEMBER spadeCardSprite)

public:
    using QObject::QObject;

    QUrl cardBackSprite;
    QUrl clubCardSprite;
    QUrl diamondCardSprite;
    QUrl heartCardSprite;
    QUrl spadeCardSprite;

    /// "C", "D", "H" or "S"; none for any other.
    const QUrl* ForSuit(const QString& suit) const;
};

} // namespace ostrel::tresko
