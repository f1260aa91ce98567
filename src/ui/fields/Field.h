#pragma once

#include "platform/signals/Signal.h"
#include "ui/base/ControlProperty.h"
#include "ui/text/Label.h"

#include <QPointer>

namespace ostrel {

/// A text field. Its content type, limit and upper case govern what is typed or pasted, not what code sets.
class Field : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(FieldBase)

public:
    // Not an enum class, or templates could not say `Field.Digits`.
    enum Content { Standard, Digits, Decimal, Alphanumeric, Name, Email };
    Q_ENUM(Content)

    /// The text has changed, by typing or by `SetText`.
    Signal<QString> Changed;
    /// Editing has begun, and has ended in whatever way.
    Signal<QString> Focused;
    Signal<QString> Unfocused;
    /// Enter was pressed in a field of one line.
    Signal<QString> Submitted;

    explicit Field(QQuickItem* parent = nullptr);
    ~Field() override;

    QString Text() const { return text; }
    void SetText(const QString& newText);
    Label* Placeholder() const { return placeholderLabel; }
    bool IsEditing() const { return editing; }
    /// Gives the field the keyboard, with the caret at the end.
    void Focus();
    void Unfocus();

    /// Called by the skin.
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void textChanged();
    void editingChanged();
    void incomingChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void OnEditorTextChanged();

private:
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(bool editing READ IsEditing NOTIFY editingChanged)
    /// What the editor is taking in, or is about to lose: the skin's font must suit it too.
    Q_PROPERTY(QString incoming MEMBER incoming NOTIFY incomingChanged)
    /// The skin's `TextInput` or `TextEdit`.
    Q_PROPERTY(QQuickItem* editor MEMBER editor WRITE SetEditor)
    Q_PROPERTY(ostrel::Label* placeholderLabel MEMBER placeholderLabel)
    CONTROL_PROPERTY(Content, contentType, ContentType, Content::Standard)
    /// 0 for none.
    CONTROL_PROPERTY(int, characterLimit, CharacterLimit, 0)
    CONTROL_FLAG(upperCase, UpperCase, false)
    CONTROL_FLAG(readOnly, ReadOnly, false)
    CONTROL_FLAG(interactable, Interactable, true)
    /// Markup that is drawn before the text and is no part of it: a currency sign, a dialing code.
    CONTROL_PROPERTY(QString, prefix, Prefix, {})
    /// Markup for a line below the field, which turns red while there is one.
    CONTROL_PROPERTY(QString, error, Error, {})

    void Refresh();
    void SetEditor(QQuickItem* newEditor);
    void ShowInEditor(qsizetype caret);
    void Commit(const QString& newText, qsizetype caret, const QString& stillShown = {});
    void SetIncoming(const QString& typed);
    void OnEditorFocusChanged(bool hasFocus);
    bool Accepts(QChar character, const QString& before, const QString& after) const;

    QPointer<QQuickItem> editor;
    Label* placeholderLabel = nullptr;
    QString text;
    QString incoming;
    bool editing = false;
    bool writing = false;
    bool forwarding = false;
};

} // namespace ostrel
