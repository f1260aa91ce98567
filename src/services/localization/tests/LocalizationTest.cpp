/*
 * Checks the localisation service against built-in texts, stored downloads and a legacy font, and
 * then runs the script that merges the text tables. The fixture builds a service on demand;
 * several services in one test share its configuration, stored files and remembered language, so a
 * later one starts in the language that an earlier one chose. The last test uses no service and
 * needs `node` on the path.
 */
#include "platform/scene/Templates.h"
#include "services/localization/MVK_LocalizationService.h"
#include "services/tests/ContentFixture.h"
#include "support/FaultLog.h"
#include "support/Paths.h"
#include "ui/text/Label.h"

#include <QProcess>

namespace ostrel::services {
namespace {

using MVK_LocalizationEnums::Language;

class Localization : public test::ContentFixture {
protected:
    MVK_LocalizationService& Start()
    {
        auto& service = Create<MVK_LocalizationService>();
        service.Initialize();
        return service;
    }

    Label* AddLabel()
    {
        stage.GetTemplates().Add("Okay", "import Ostrel.Ui\nLabel { key: 'Common_003' }");
        return stage.Instantiate<Label>("Okay", stage.Canvas());
    }
};

} // namespace

TEST_F(Localization, LabelsAndListenersFollowTheLanguageWhichIsRemembered)
{
    auto& service = Start();
    Label* label = AddLabel();
    EXPECT_EQ(label->Text(), "Okay");

    QString heard;
    // Reads the text inside the event, which shows that the new table is in place before listeners
    // are told.
    Listen(service.OnSwitchLanguage, [&] { heard = service.GetText("Common_014"); });
    service.SwitchLanguage(Language::hindi);
    EXPECT_EQ(label->Text(), "ठीक है");
    EXPECT_EQ(heard, "हाँ");
    EXPECT_EQ(service.LocalizeNumber("-1,234.50"), "-1,234.50") << "no legacy font is named";
    EXPECT_EQ(service.GetWordSpacing(), 0);

    service.LocalizeText(label, "Common_015");
    EXPECT_EQ(label->Text(), "नहीं");
    service.LocalizeText(label, "Common_015", false);
    EXPECT_EQ(label->Text(), "Common_015");

    EXPECT_EQ(Start().GetText("Common_014"), "हाँ");
}

TEST_F(Localization, ConvertsHindiOnlyForALegacyFontThatLoads)
{
    config.legacyHindiFont = folder.filePath("missing.ttf");
    Start().SwitchLanguage(Language::hindi);
    EXPECT_EQ(Start().GetText("Common_003"), "ठीक है");

    // From here on the test needs this font to be installed.
    config.legacyHindiFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    auto& service = Start();
    // From "ठीक है": ठ, ी and क give B, h and d, then ह and ै give g and S.
    EXPECT_EQ(AddLabel()->Text(), "Bhd gS");
    // A text without an entry comes back unconverted; the conversion would have changed its comma,
    // its x and its full stop.
    EXPECT_EQ(service.GetText("No key, next."), "No key, next.");
    // The tag is not converted, only its number changes, while outside it the minus becomes &, the
    // comma ] and the full stop a minus.
    EXPECT_EQ(service.LocalizeNumber("<sprite=0> -1,234.50"), "<sprite=1> &1]234-50");
    EXPECT_EQ(service.GetLineSpacing(), -35);

    service.SwitchLanguage(Language::english);
    EXPECT_EQ(service.GetText("Common_005"), "Oops!");
    EXPECT_EQ(service.LocalizeNumber("1,234.50"), "1,234.50");
    EXPECT_EQ(service.GetFont(), "");
}

TEST_F(Localization, ADownloadedFileOverlaysTheTextsUnlessItIsDamaged)
{
    StoreDataFile("ox-english", R"({"Common_003": "Fine", "Common_004": null})");
    auto& service = Start();
    EXPECT_EQ(service.GetText("Common_003"), "Fine");
    EXPECT_EQ(service.GetText("Common_004"), "Cancel");
    EXPECT_TRUE(Logged("App localization json used is: Downloaded"));

    // An empty file, a cut-off one, an array, and an object with one value that is not a text. The
    // last has a good `Common_003`, yet the whole file is refused.
    for (const QByteArray damaged : {"", R"({"Common_003": "Fi)", "[1]", R"({"Common_003": "Fine", "x": {}})"}) {
        log.clear();
        StoreDataFile("ox-english", damaged);
        // English is already in use, so this relies on a switch to the same language reading the
        // files again.
        service.SwitchLanguage(Language::english);
        EXPECT_EQ(service.GetText("Common_003"), "Okay") << damaged.data();
        EXPECT_TRUE(Logged("App localization json used is: Local"));
        EXPECT_EQ(Logged("has been altered"), !damaged.isEmpty());
    }
}

TEST_F(Localization, AGameAddsItsKeysAndTakesOnlyThoseAway)
{
    StoreDataFile("kdo-english", R"({"Roll": "Roll the dice", "Common_003": "Ludo's own"})");
    auto& service = Start();
    service.LoadGameJson("LUDO");
    EXPECT_EQ(service.GetText("Common_003"), "Okay");
    EXPECT_TRUE(Logged("already contains Key: Common_003"));

    // No Hindi file is stored for the game, so its English text has to stay available.
    service.SwitchLanguage(Language::hindi);
    EXPECT_EQ(service.GetText("Roll"), "Roll the dice");

    service.UnloadGameJson();
    EXPECT_EQ(service.GetText("Roll"), "Roll");
    EXPECT_EQ(service.GetText("Common_003"), "ठीक है");
}

TEST_F(Localization, AMissingKeyIsAFaultButAFinishedTextIsNot)
{
    auto& service = Start();
    const test::FaultLog faults;
    for (const char* key : {"", "Okay then", "Nowhere_999", "KDO_Nowhere_999"})
        EXPECT_EQ(service.GetText(key), key);
    // The pattern must match the whole log, so the empty key and the text with a space may add no
    // line.
    EXPECT_THAT(faults.Text(), testing::MatchesRegex("[^\n]* Nowhere_999\n[^\n]* KDO_Nowhere_999"));
}

// The round history opens while no game is loaded, so its own row and its headings are built-in texts.
TEST_F(Localization, TheRoundHistoryHasItsBuiltInTextsInBothLanguages)
{
    auto& service = Start();
    const test::FaultLog faults;
    QStringList english;
    for (const Language language : {Language::english, Language::hindi}) {
        service.SwitchLanguage(language);
        for (int key = 3; key <= 19; ++key) {
            // Pads to three digits: 3 gives "RoundHistory_003". `GetText` returns the key itself
            // when there is no text.
            const QString name = QString("RoundHistory_%1").arg(key, 3, 10, QChar('0'));
            EXPECT_NE(service.GetText(name), name);
            if (language == Language::english)
                english.append(service.GetText(name));
            else
                EXPECT_NE(service.GetText(name), english[key - 3]) << name.toStdString() << " in Hindi";
        }
    }
    EXPECT_EQ(english[18 - 3], "You");
    EXPECT_EQ(faults.Text(), "");
}

TEST(TextTables, TheMergeNamesEachMistakeAndItsFile)
{
    const QTemporaryDir source;
    // The text holds escaped quotes and a brace, so that a reader that only searches for `": {`
    // would mistake it for an entry.
    const QByteArray entry = R"("A_001": {"en": "a \"b\": {", "hi": "अ"})";
    // `QMap` sorts by name, which fixes the order of the arguments and so of the errors below.
    const QMap<QString, QByteArray> files{
        {"a/texts.json", '{' + entry + ',' + entry + '}'},
        {"b/texts.json", R"({"B_001": {"en": "b"}})"},
        {"games/ludo/texts.json", '{' + entry + '}'},
    };
    for (const auto& [name, json] : files.asKeyValueRange())
        WriteFileAtomically(source.filePath(name), json);

    QProcess merge;
    const QString script = test::SourcePath("scripts/content/merge-texts.js");
    merge.start("node", QStringList{script, source.path(), source.filePath("out")} + files.keys());
    ASSERT_TRUE(merge.waitForFinished());
    EXPECT_EQ(merge.exitCode(), 1);
    EXPECT_EQ(merge.readAllStandardError().toStdString(),
              "a/texts.json: error: A_001 is already defined in a/texts.json\n"
              "b/texts.json: error: B_001 has no \"hi\" text\n"
              "games/ludo/texts.json: error: A_001 is already defined in a/texts.json\n");
}

} // namespace ostrel::services
