#pragma once

#include "ui/base/ControlProperty.h"

#include <QQuickItem>
#include <QUrl>

namespace ostrel::games {

/// Of four things in the order clubs, diamonds, hearts, spades: the one of this suit letter, or none.
template <typename T>
T* OfSuit(const QString& suit, T* club, T* diamond, T* heart, T* spade)
{
    if (suit == u"C")
        return club;
    if (suit == u"D")
        return diamond;
    if (suit == u"H")
        return heart;
    if (suit == u"S")
        return spade;
    return nullptr;
}

/// What a card shows, drawn by the kit so that a card looks the same in every game and in popups that no game's
/// content has loaded: the face with its rank in the suit's colour and its pips, or the back. A game lays its marks
/// (a wild icon, a highlight, a winner's border) over it; they show on either side.
class CardFace : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardFaceBase)
    /// The text in the corner, a game's own: "A", "10".
    CONTROL_PROPERTY(QString, rank, Rank, {})
    /// "C", "D", "H" or "S"; anything else shows no pips.
    CONTROL_PROPERTY(QString, suit, Suit, {})
    /// A printed joker, whatever its suit says.
    CONTROL_FLAG(joker, Joker, false)
    CONTROL_FLAG(faceUp, FaceUp, false)
    /// A game's own pictures of the suit (of the joker, on a joker) and of the back, in place of the kit's; none
    /// keeps the kit's.
    CONTROL_PROPERTY(QUrl, pipPicture, PipPicture, {})
    CONTROL_PROPERTY(QUrl, backPicture, BackPicture, {})
    /// A card with nothing to show: its back only.
    Q_PROPERTY(bool blank READ IsBlank NOTIFY blankChanged)

public:
    using QQuickItem::QQuickItem;

    bool IsBlank() const { return blank; }
    /// Red for diamonds and hearts and for a joker, else black.
    bool IsRed() const { return joker || suit == "D" || suit == "H"; }
    void Show(const QString& rankText, const QString& suitLetter, bool isJoker);
    void Clear();

Q_SIGNALS:
    void blankChanged();

private:
    void Refresh() { }

    bool blank = true;
};

} // namespace ostrel::games
