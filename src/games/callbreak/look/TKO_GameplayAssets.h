#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ostrel::callbreak {

/// The face pictures of one suit: as it lies, and lit while it may be played.
class TKO_CardSprite : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl normal MEMBER normal)
    Q_PROPERTY(QUrl highlight MEMBER highlight)

public:
    using QObject::QObject;

    QUrl normal;
    QUrl highlight;

    void CopyFrom(const TKO_CardSprite& other);
    void Reset();
};

/// The card back and the four suits' faces.
class TKO_CardSprites : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl cardBackSprite MEMBER cardBackSprite)
    Q_PROPERTY(ostrel::callbreak::TKO_CardSprite* clubCardSprite MEMBER clubCardSprite)
    Q_PROPERTY(ostrel::callbreak::TKO_CardSprite* diamondCardSprite MEMBER diamondCardSprite)
    Q_PROPERTY(ostrel::callbreak::TKO_CardSprite* heartCardSprite MEMBER heartCardSprite)
    Q_PROPERTY(ostrel::callbreak::TKO_CardSprite* spadeCardSprite MEMBER spadeCardSprite)

public:
    using QObject::QObject;

    QUrl cardBackSprite;
    TKO_CardSprite* clubCardSprite = nullptr;
    TKO_CardSprite* diamondCardSprite = nullptr;
    TKO_CardSprite* heartCardSprite = nullptr;
    TKO_CardSprite* spadeCardSprite = nullptr;

    /// "C", "D", "H" or "S"; none for any other.
    const TKO_CardSprite* ForSuit(const QString& suit) const;
};

/// Callbreak's look, read by its views: the cards' pictures, the turn ring's colours and the screens' own two colours.
/// Its values are the template's (`TKO_GameplayAssets.qml`). The settings are the kit's switches, which show on and off
/// themselves, so it holds no pictures of them.
class TKO_GameplayAssets : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TKO_GameplayAssetsBase)
    Q_PROPERTY(ostrel::callbreak::TKO_CardSprites* cardSprites MEMBER cardSprites)
    /// The turn ring's colours, from a turn's start to its end.
    Q_PROPERTY(QVariantList colorGradient READ ColorGradient WRITE SetColorGradient)

public:
    using QObject::QObject;

    TKO_CardSprites* cardSprites = nullptr;

    QVariantList ColorGradient() const;
    void SetColorGradient(const QVariantList& stops);
    /// The gradient's colour at `share` (0 to 1).
    QColor ColorAt(double share) const;

private:
    QList<QColor> colorGradient;
};

} // namespace ostrel::callbreak
