#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantList>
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

/// One part of a seat in each state of its player. The seats are drawn, so their parts take colours, not pictures.
class MYO_FrameSprites : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor active MEMBER active)
    Q_PROPERTY(QColor waiting MEMBER waiting)
    Q_PROPERTY(QColor dropped MEMBER dropped)

public:
    using QObject::QObject;

    QColor active;
    QColor waiting;
    QColor dropped;

    /// For a player state of the wire: "waiting", "drop", or any other for one who plays.
    QColor For(const QString& state) const;
};

/// The in-match settings' pictures beside the sound and vibration switches, for each state.
class MYO_SettingSprites : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl soundOnSprite MEMBER soundOnSprite NOTIFY spritesChanged)
    Q_PROPERTY(QUrl soundOffSprite MEMBER soundOffSprite NOTIFY spritesChanged)
    Q_PROPERTY(QUrl vibrationOnSprite MEMBER vibrationOnSprite NOTIFY spritesChanged)
    Q_PROPERTY(QUrl vibrationOffSprite MEMBER vibrationOffSprite NOTIFY spritesChanged)

public:
    using QObject::QObject;

    QUrl soundOnSprite;
    QUrl soundOffSprite;
    QUrl vibrationOnSprite;
    QUrl vibrationOffSprite;

Q_SIGNALS:
    void spritesChanged();
};

/// Rummy's look, read by its views: the cards' pictures, the settings' switches, the seats' parts by state, the groups'
/// badges and the turn ring's colours. Its values are the template's (`MYO_GameplayAssets.qml`).
class MYO_GameplayAssets : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MYO_GameplayAssetsBase)
    Q_PROPERTY(ostrel::rummy::MYO_CardSprites* cardSprites MEMBER cardSprites)
    Q_PROPERTY(ostrel::rummy::MYO_SettingSprites* settingSprites MEMBER settingSprites NOTIFY settingSpritesChanged)
    /// The plate under the name, the disc behind the picture and the plate of the state.
    Q_PROPERTY(ostrel::rummy::MYO_FrameSprites* seatFrameSprites MEMBER seatFrameSprites)
    Q_PROPERTY(ostrel::rummy::MYO_FrameSprites* seatProfileBGSprites MEMBER seatProfileBGSprites)
    Q_PROPERTY(ostrel::rummy::MYO_FrameSprites* stateFrameSprites MEMBER stateFrameSprites)
    Q_PROPERTY(QUrl validSequenceSprite MEMBER validSequenceSprite NOTIFY badgesChanged)
    Q_PROPERTY(QUrl invalidSequenceSprite MEMBER invalidSequenceSprite NOTIFY badgesChanged)
    /// The turn ring's colours, from a turn's start to its end.
    Q_PROPERTY(QVariantList colorGradient MEMBER colorGradient)

public:
    using QObject::QObject;

    MYO_CardSprites* cardSprites = nullptr;
    MYO_SettingSprites* settingSprites = nullptr;
    MYO_FrameSprites* seatFrameSprites = nullptr;
    MYO_FrameSprites* seatProfileBGSprites = nullptr;
    MYO_FrameSprites* stateFrameSprites = nullptr;
    QUrl validSequenceSprite;
    QUrl invalidSequenceSprite;
    QVariantList colorGradient;

    /// The gradient's colour at `share` (0 to 1) of the turn gone.
    QColor ColorAt(double share) const;

Q_SIGNALS:
    void badgesChanged();
    void settingSpritesChanged();
};

} // namespace ostrel::rummy
