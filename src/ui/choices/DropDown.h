#pragma once

#include "platform/signals/Signal.h"
#include "ui/base/Control.h"

#include <optional>

namespace ostrel {

struct DropDownOption {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString country MEMBER country)

public:
    /// Markup, so text from the server is escaped first.
    QString text;
    /// As for `Icon`: an icon's name, or the two letters of a flag.
    QString icon;
    QString country;
};

/// One choice from a list, which opens over everything else.
class DropDown : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(DropDownBase)
    Q_PROPERTY(int count READ Count NOTIFY optionsChanged)
    Q_PROPERTY(int value READ Value NOTIFY captionChanged)
    Q_PROPERTY(ostrel::DropDownOption caption READ Caption NOTIFY captionChanged)
    Q_PROPERTY(bool open READ IsOpen WRITE SetOpen NOTIFY openChanged)

public:
    /// Another index was chosen, by the player or by `SetValue`.
    Signal<int> ValueChanged;

    using Control::Control;

    const QList<DropDownOption>& Options() const { return options; }
    /// Keeps the index where it can, and announces nothing.
    void SetOptions(const QList<DropDownOption>& newOptions);
    /// Options of text alone, shown as written.
    void SetTexts(const QStringList& texts);
    int Count() const { return int(options.size()); }

    /// The chosen index; 0 at first.
    int Value() const { return value; }
    Q_INVOKABLE void SetValue(int index);
    /// What the closed drop-down shows: the chosen option, or what `SetCaption` gave since it was chosen.
    DropDownOption Caption() const;
    void SetCaption(const DropDownOption& shown);

    bool IsOpen() const { return open; }
    void SetOpen(bool isOpen);

    // For the skin's list.
    Q_INVOKABLE ostrel::DropDownOption optionAt(int index) const { return options.value(index); }
    /// The first option after `index` that begins with the letter, or `index`.
    Q_INVOKABLE int nextStartingWith(const QString& letter, int index) const;
    /// The outermost item that is measured in design units.
    Q_INVOKABLE QQuickItem* canvas();

Q_SIGNALS:
    void optionsChanged();
    void captionChanged();
    void openChanged();

protected:
    void Activate() override { SetOpen(true); }
    void Refresh() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    int Nearest(int index) const;

    QList<DropDownOption> options;
    std::optional<DropDownOption> caption;
    int value = 0;
    bool open = false;
};

} // namespace ostrel
