/*
 * Checks that the text table covers the quick messages that the sandbox games offer. A Node script
 * gathers the messages by game, QuickMessageText turns each one into its key, and the key must
 * lead to a row of texts.json whose English text is the message itself and whose Hindi text is not
 * empty.
 */
#include "games/common/chat/QuickMessages.h"

#include "support/Paths.h"
#include "support/SilentServices.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace ostrel::games {
namespace {

/// Every quick message that a game's configuration in the sandbox offers, by game.
QJsonObject SandboxMessages()
{
    const QString script = R"(
        import { readdirSync, existsSync } from 'node:fs';
        const games = {};
        for (const game of readdirSync('sandbox/games')) {
            const file = `sandbox/games/${game}/catalogue.js`;
            if (!existsSync(file)) continue;
            const { configuration } = await import(`./${file}`);
            const messages = configuration?.('http://localhost')?.messages;
            if (messages) games[game] = messages;
        }
        console.log(JSON.stringify(games));
    )";
    QProcess node;
    // The script's relative paths, for the listing and for the imports, are resolved from this
    // folder.
    node.setWorkingDirectory(test::SourcePath());
    node.start("node", {"--input-type=module", "-e", script});
    // A failed run marks the test as failed but still goes on to parse the output, which gives an
    // empty object when it is not JSON.
    if (!node.waitForFinished() || node.exitCode() != 0)
        ADD_FAILURE() << node.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(node.readAllStandardOutput()).object();
}

TEST(QuickMessages, EveryMessageThatAGameOffersHasItsTextInBothLanguages)
{
    QFile file(test::SourcePath("src/games/common/chat/texts.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    const test::SilentTexts keys;

    const QJsonObject games = SandboxMessages();
    EXPECT_GE(games.size(), 6);
    for (const auto& [game, messages] : games.toVariantMap().asKeyValueRange()) {
        for (const QString& message : messages.toStringList()) {
            SCOPED_TRACE(game.toStdString() + ": " + message.toStdString());
            // A message without a key comes back unchanged, so equality with the message means
            // that no key was found.
            const QString key = QuickMessageText(keys, message);
            ASSERT_NE(key, message) << "no key";
            const QJsonObject text = table.value(key).toObject();
            EXPECT_EQ(text.value("en").toString(), message);
            EXPECT_FALSE(text.value("hi").toString().isEmpty());
        }
    }
    EXPECT_EQ(QuickMessageText(keys, " Hello! "), "QuickChat_001");
    EXPECT_EQ(QuickMessageText(keys, "Typed <b>by hand</b>"), "Typed <b>by hand</b>");
}

} // namespace
} // namespace ostrel::games
