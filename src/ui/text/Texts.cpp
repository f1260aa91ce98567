/*
 * Keeps one Texts per engine as its direct child, and answers keys through a replaceable lookup.
 */
#include "ui/text/Texts.h"

#include <QQmlEngine>

namespace ostrel {

Texts::Texts(QQmlEngine* engine)
    : QObject(engine)
{
}

Texts& Texts::Of(QQmlEngine& engine)
{
    auto* texts = engine.findChild<Texts*>(QString(), Qt::FindDirectChildrenOnly);
    // The engine as parent makes the next call find this one, and deletes it in the end.
    return texts ? *texts : *new Texts(&engine);
}

void Texts::SetLookup(Lookup newLookup)
{
    lookup = std::move(newLookup);
}

void Texts::Reload(const LanguageFont& newFont)
{
    font = newFont;
    Q_EMIT changed();
}

QString Texts::Get(const QString& key) const
{
    return lookup ? lookup(key) : key;
}

} // namespace ostrel
