#include "ui/fields/Field.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace ostrel {

Field::Field(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(this, &QQuickItem::visibleChanged, this, &Field::Refresh);
}

Field::~Field()
{
    // The editor loses the keyboard as the item is taken apart, when this class is gone already.
    if (editor)
        editor->disconnect(this);
    disconnect(this, &QQuickItem::visibleChanged, this, nullptr);
}

void Field::SetText(const QString& newText)
{
    if (newText != text)
        Commit(newText, newText.size());
}

void Field::Focus()
{
    if (!editor || !interactable || editing)
        return;
    editor->setProperty("cursorPosition", int(text.size()));
    editor->forceActiveFocus();
}

void Field::Unfocus()
{
    if (editor)
        editor->setFocus(false);
}

void Field::submit()
{
    Unfocus();
    Submitted.Dispatch(text);
}

void Field::mousePressEvent(QMouseEvent*)
{
    Focus();
}

void Field::Refresh()
{
    if (!interactable || !isVisible())
        Unfocus();
}

void Field::SetEditor(QQuickItem* newEditor)
{
    editor = newEditor;
    if (!editor)
        return;
    ShowInEditor(text.size());
    // Both editors are private to Qt, so their signal is named.
    connect(editor, SIGNAL(textChanged()), this, SLOT(OnEditorTextChanged()));
    connect(editor, &QQuickItem::activeFocusChanged, this, &Field::OnEditorFocusChanged);
    editor->installEventFilter(this);
}

/// A font that cannot shape a script makes Qt warn as soon as it lays that script out, so the skin must have
/// changed the font before the editor takes the text in.
bool Field::eventFilter(QObject* watched, QEvent* event)
{
    QString typed;
    if (event->type() == QEvent::KeyPress)
        typed = static_cast<QKeyEvent*>(event)->text();
    else if (event->type() == QEvent::InputMethod)
        typed = static_cast<QInputMethodEvent*>(event)->commitString();
    if (watched != editor.data() || forwarding || typed.isEmpty())
        return false;

    {
        const QScopedValueRollback once(forwarding, true);
        SetIncoming(typed);
        QCoreApplication::sendEvent(editor, event);
    }
    SetIncoming({});
    return true;
}

void Field::ShowInEditor(qsizetype caret)
{
    if (!editor || editor->property("text") == text)
        return;
    const QScopedValueRollback ownChange(writing, true);
    editor->setProperty("text", text);
    editor->setProperty("cursorPosition", int(caret));
}

void Field::OnEditorTextChanged()
{
    const QString edited = editor->property("text").toString();
    if (writing || edited == text)
        return;

    // Only what has just come in, before the caret, is checked: a refused key never costs text that was there.
    const qsizetype caret = std::min<qsizetype>(editor->property("cursorPosition").toInt(), edited.size());
    const QString after = text.endsWith(edited.mid(caret)) ? edited.mid(caret) : QString();
    const QString head = edited.chopped(after.size());
    const QString oldHead = text.chopped(after.size());
    const qsizetype kept = std::ranges::mismatch(head, oldHead).in1 - head.cbegin();

    QString before = head.left(kept);
    for (const QChar character : head.mid(kept)) {
        if (characterLimit > 0 && before.size() + after.size() >= characterLimit)
            break;
        if (Accepts(character, before, after))
            before += upperCase ? character.toUpper() : character;
    }
    // The limit may have fallen inside an emoji.
    if (!before.isEmpty() && before.back().isHighSurrogate())
        before.chop(1);

    // The editor lays out what it showed before until its change is over, which comes after this.
    Commit(before + after, before.size(), text);
}

bool Field::Accepts(QChar character, const QString& before, const QString& after) const
{
    const bool isAscii = character.unicode() < 128;
    const auto isFirst = [&](QChar sign) {
        return character == sign && !before.contains(sign) && !after.contains(sign);
    };
    switch (contentType) {
    case Content::Standard:
        return true;
    case Content::Digits:
        return isAscii && character.isDigit();
    case Content::Decimal:
        return (isAscii && character.isDigit()) || isFirst(u'.');
    case Content::Alphanumeric:
        return isAscii && character.isLetterOrNumber();
    case Content::Name:
        return character.isLetter() || character.isMark() || QStringView(u" .'-").contains(character);
    case Content::Email:
        return (isAscii && character.isLetterOrNumber()) || QStringView(u"._+-").contains(character) || isFirst(u'@');
    }
    return false;
}

void Field::Commit(const QString& newText, qsizetype caret, const QString& stillShown)
{
    // Until the editor holds the new text, the font must suit the old one too.
    const QString wasIncoming = incoming + stillShown;
    SetIncoming(incoming + text + newText);
    const bool differs = std::exchange(text, newText) != newText;
    if (differs)
        Q_EMIT textChanged();
    ShowInEditor(caret);
    SetIncoming(wasIncoming);
    if (differs)
        Changed.Dispatch(text);
}

void Field::SetIncoming(const QString& typed)
{
    if (std::exchange(incoming, typed) != typed)
        Q_EMIT incomingChanged();
}

void Field::OnEditorFocusChanged(bool hasFocus)
{
    editing = hasFocus;
    Q_EMIT editingChanged();
    (editing ? Focused : Unfocused).Dispatch(text);
}

} // namespace ostrel
