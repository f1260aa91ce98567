/*
 * Removes listed words from a name, wherever they stand and in any case, and tells whether the
 * result differs from the name. Initialize builds the list from a built-in file and a downloaded
 * one, and CheckForProfanity applies it in order.
 */
#include "services/profanity/MVK_ProfanityService.h"

#include "core/logging/MVK_Debug.h"
#include "platform/json/JsonFields.h"
#include "services/downloads/DataFiles.h"

namespace ostrel::services {
namespace {

const QString FileName = "ox-profanity";
/// Words are removed from inside names too, so this list holds none that is part of a real name, and has a longer
/// word before a shorter one that it contains.
const QString BuiltInFile = ":/services/profanity/data/ox-profanity.json";

MVK_ProfanityVo Parse(const QByteArray& json)
{
    return FromJsonValue<MVK_ProfanityVo>(Json::ParseUtf8(json));
}

} // namespace

void MVK_ProfanityVo::Fields(JsonFields& f)
{
    f("badWords", badWords);
}

void MVK_ProfanityService::Initialize()
{
    // A failure here is not caught, unlike one in the downloaded file, because this list is built
    // into the program as a Qt resource.
    profanityVo = Parse(ReadFile(BuiltInFile).value());
    const QStringList downloaded = DownloadedWords();
    profanityVo.badWords += downloaded;
    // Keeps the first of equal words, so the built-in order survives the merge.
    profanityVo.badWords.removeDuplicates();
    MVK_Debug::LogFormat("<MVK_ProfanityService/LoadJson> Profanity json used is: {0}",
                         downloaded.isEmpty() ? "Local" : "Downloaded");
}

MVK_IProfanityService::Result MVK_ProfanityService::CheckForProfanity(const QString& name) const
{
    QString cleaned = name;
    // Order matters: if abc came before abcd, "xabcdy" would become "xdy" and abcd would no longer
    // be found.
    for (const QString& word : profanityVo.badWords)
        cleaned.remove(word, Qt::CaseInsensitive);
    // A name made up wholly of listed words is empty by now and has no first letter.
    if (!cleaned.isEmpty())
        cleaned[0] = cleaned[0].toUpper();
    return {cleaned, cleaned != name};
}

QStringList MVK_ProfanityService::DownloadedWords() const
{
    const QByteArray json = DataFiles::ReadDownloaded(*dataFolder, FileName);
    // An empty file counts as no download. One that cannot be parsed is logged and gives no words,
    // which leaves the built-in list in use.
    try {
        return json.isEmpty() ? QStringList() : Parse(json).badWords;
    } catch (const JsonError&) {
        MVK_Debug::LogWarningFormat("<MVK_ProfanityService/LoadJson> Json {0} cannot be loaded because it has been "
                                    "altered or is in incorrect format.",
                                    FileName);
        return {};
    }
}

} // namespace ostrel::services
