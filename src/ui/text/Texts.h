#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QQmlEngine;

namespace ostrel {

/// How a language that has a font of its own is set. The default is the theme's fonts, which draw all of Unicode.
struct LanguageFont {
    QString family;
    /// Both in hundredths of the font size, added to the font's own.
    double wordSpacing = 0;
    double lineSpacing = 0;

    bool operator==(const LanguageFont&) const = default;
};

/// Where controls get the texts that templates name by key. The localization service feeds it.
class Texts : public QObject {
    Q_OBJECT

public:
    /// Gives a key's text ready to draw (so converted, when the font is a legacy one), or the key when it has none.
    using Lookup = std::function<QString(const QString& key)>;

    /// The one that serves the templates of this engine.
    static Texts& Of(QQmlEngine& engine);

    void SetLookup(Lookup newLookup);
    /// Call when the language or a table has changed: every text with a key is looked up again at once.
    void Reload(const LanguageFont& newFont = {});

    QString Get(const QString& key) const;
    const LanguageFont& Font() const { return font; }

Q_SIGNALS:
    void changed();

private:
    explicit Texts(QQmlEngine* engine);

    Lookup lookup;
    LanguageFont font;
};

} // namespace ostrel
