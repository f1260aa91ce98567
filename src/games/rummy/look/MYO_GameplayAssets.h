#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace ostrel::rummy {

/// The face picture of one suit, or of the printed joker.
class MYO_CardSprite : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl normal MEMBER normal)

public:
    using QObject::QObject;

    QUrl normal;

    void Reset() { normal.clear(); }
};

/// The card back, the four suits' faces and the printed joker's.
class MYO_CardSprites : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl cardBackSprite MEMBER cardBackSprite)
    Q_PROPERTY(ostrel::rummy::MYO_CardSprite* clubCardSprite MEMBER clubCardSprite)
    Q_PROPERTY(ostrel::rummy::MYO_CardSprite* diamondCardSprite MEMBER diamondCardSprite)
    Q_PROPERTY(ostrel::rummy::MYO_CardSprite* heartCardSprite MEMBER heartCardSprite)
    Q_PROPERTY(ostrel::rummy::MYO_CardSprite* spadeCardSprite MEMBER spadeCardSprite)
    Q_PROPERTY(ostrel::rummy::MYO_CardSprite* PJCardSprite MEMBER PJCardSprite)

public:
    using QObject::QObject;

    QUrl cardBackSprite;
    MYO_CardSprite* clubCardSprite = nullptr;
    MYO_CardSprite* diamondCardSprite = nullptr;
    MYO_CardSprite* heartCardSprite = nullptr;
    MYO_CardSprite* spadeCardSprite = nullptr;
    MYO_CardSprite* PJCardSprite = nullptr;

    /// "C", "D", "H" or "S", or the printed joker; none for any other.
    const MYO_CardSprite* For(const QString& suit, bool printedJoker) const;
};

/// Rummy's look, read by its views: the cards' pictures. Its values are the template's (`MYO_GameplayAssets.qml`).
class MYO_GameplayAssets : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MYO_GameplayAssetsBase)
    Q_PROPERTY(ostrel::rummy::MYO_CardSprites* cardSprites MEMBER cardSprites)

public:
    using QObject::QObject;

    MYO_CardSprites* cardSprites = nullptr;
};

} // namespace ostrel::rummy
