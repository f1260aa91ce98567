/*
 * Loads three QML pages full of controls, once per language, and checks that what is drawn is not
 * plain grey. The test parameter, 0 or 1, picks the word in each pair of the table and the ending
 * of the picture's file name. The constructor hands that table to the text lookup before a page is
 * loaded, so keys resolve from the start. Each page is shown, given what its QML leaves open,
 * drawn, and, except for the last one, deleted before the next.
 */
#include "ui/choices/DropDown.h"
#include "ui/feedback/Toast.h"
#include "ui/fields/Field.h"
#include "ui/tests/ControlsFixture.h"
#include "ui/text/Texts.h"

#include <QDir>

namespace ostrel::test {
namespace {

// In each pair, index 0 is English and index 1 is Hindi, matching the test parameter. A key
// missing here yields an empty list, on which at() fails, so a key used by the pages below must be
// added with both words.
const QHash<QString, QStringList> Words{
    {"Frame_501", {"Close", "बंद करें"}},
    {"Frame_502", {"Back", "वापस"}},
    {"add", {"Add cash", "पैसे जोड़ें"}},
    {"play", {"Play now", "अभी खेलें"}},
    {"cancel", {"Cancel", "रद्द करें"}},
    {"leave", {"Leave table", "टेबल छोड़ें"}},
    {"wallet", {"My wallet", "मेरा वॉलेट"}},
    {"balance", {"Total balance", "कुल बैलेंस"}},
    {"amount", {"Enter amount", "राशि दर्ज करें"}},
    {"mobile", {"Mobile number", "मोबाइल नंबर"}},
    {"music", {"Music", "संगीत"}},
    {"empty", {"No games yet", "अभी तक कोई खेल नहीं"}},
    {"terms",
     {"I am over 18 and accept the <link=terms>terms of use</link>",
      "मेरी उम्र 18 से अधिक है और मुझे <link=terms>उपयोग की शर्तें</link> स्वीकार हैं"}},
    {"warning",
     {"If you leave now, you lose your entry of <color=#FFEF00><sprite=0> 25.00</color>. Are you sure? 😟",
      "अभी छोड़ने पर आपकी <color=#FFEF00><sprite=0> 25.00</color> की एंट्री फ़ीस चली जाएगी। क्या आप पक्का छोड़ना चाहते हैं? 😟"}},
};

// Country codes come in upper case, in lower case and as "../x", which is no country at all, so
// Icon meets odd input too.
const QByteArray Page = R"(PageFrame {
    titleKey: "wallet"; spacing: Theme.gap
    Card {
        RowLayout {
            spacing: Theme.gapLarge
            Avatar { side: 132 }
            ColumnLayout {
                spacing: 0
                Caption { key: "balance" }
                Label { text: "₹ 1,234.50"; fontSize: Theme.fontTitle; bold: true; color: Theme.highlight }
            }
            Button { key: "add"; icon: "plus"; compact: true }
        }
        Divider {}
        RowLayout {
            spacing: Theme.gap
            Badge { key: "play"; icon: "zap" }
            Badge { text: "<sprite=0> 500"; color: Theme.well }
            Badge { text: "LIVE"; color: Theme.red }
            Icon { country: "IN" } Icon { country: "np" } Icon { country: "US" } Icon { country: "../x" }
        }
    }
    Tabs { keys: ["add", "wallet", "music"] }
    Button { key: "play"; icon: "dice-5" }
    ButtonRow {
        Button { key: "cancel"; kind: Button.Secondary }
        Button { key: "leave"; kind: Button.Danger }
        Button { key: "add"; kind: Button.Highlight }
    }
    ButtonRow {
        Button { key: "cancel"; kind: Button.Outline }
        Button { key: "play"; interactable: false }
        Button { key: "play"; busy: true }
    }
    RowLayout {
        IconButton { icon: "settings" } IconButton { icon: "share-2"; kind: Button.Highlight }
        IconButton { icon: "copy"; kind: Button.Outline } IconButton { icon: "info"; kind: Button.Plain }
        Button { key: "cancel"; kind: Button.Plain }
        Spinner {}
        TapArea { Ring { anchors.fill: parent; fillAmount: 0.7; tint: Theme.success } }
    }
    Slider { value: 0.4 }
    ProgressBar { maximum: 100; value: 65 }
    EmptyState { key: "empty"; icon: "dices" }
})";

// In this raw string the \t and \n stay as two characters each, and the QML parser turns them into
// tabs and line breaks. The <b> before Friday is left open up to the end of the text.
const QByteArray Dialog = R"(Background {} DialogFrame {
    titleKey: "leave"
    Label { key: "warning"; align: Qt.AlignHCenter; fontSize: Theme.fontLarge }
    Card { sunken: true; Label { text: "Minimum Deposit\t\t:\t<color=yellow>₹ 50</color>\nExpires on\t\t\t:\t<b>Friday" } }
    ButtonRow { Button { key: "cancel"; kind: Button.Secondary } Button { key: "play" } }
} Toast { objectName: "toast" })";

// The drop-down has no options here. The test finds it and the amount field by objectName, so
// those two names must stay in step with it.
const QByteArray Sheet = R"(Background {} SheetFrame {
    titleKey: "add"; accent: "#C2185B"; spacing: Theme.gap
    RowLayout {
        spacing: Theme.gap
        DropDown { objectName: "countries"; Layout.preferredWidth: 300 }
        Field { placeholderKey: "mobile"; contentType: Field.Digits }
    }
    Field { objectName: "amount"; titleKey: "amount"; prefix: "₹"; text: "250"; IconButton { icon: "circle-x"; kind: Button.Plain } }
    ButtonRow { Chip { text: "₹ 100" } Chip { text: "₹ 250"; isOn: true } Chip { text: "₹ 500" } Chip { text: "₹ 1,000" } }
    Field { icon: "ticket"; text: "WELCOME"; error: "This coupon has expired" }
    Field { multiLine: true; placeholderKey: "empty"; Layout.preferredHeight: 180 }
    ButtonRow { Radio { text: "UPI"; isOn: true } Radio { text: "Bank" } TickBox {} Switch {} }
    Switch { key: "music"; isOn: true }
    TickBox { key: "terms"; isOn: true }
    Button { key: "add" }
})";

/// Set OSTREL_GALLERY to a folder to get the pictures.
class Gallery : public ControlsFixture, public testing::WithParamInterface<int> {
protected:
    Gallery()
    {
        // GetParam is static, so the lambda needs no capture. It is asked at each lookup and gives
        // the language of the test that is running.
        Texts::Of(stage.GetTemplates().Engine()).SetLookup([](const QString& key) {
            return Words[key].at(GetParam());
        });
    }

    void Look(const QString& name)
    {
        Wait(0.5);
        const QImage picture = Draw();
        // One pixel with a hue is enough to pass, while an empty frame in black, white or grey
        // fails.
        EXPECT_FALSE(picture.allGray());
        // An unset or empty variable writes nothing. Otherwise "page" becomes page-en.png for
        // parameter 0 and page-hi.png for 1. The folder has to exist, since saving does not create
        // it.
        if (const QString folder = qEnvironmentVariable("OSTREL_GALLERY"); !folder.isEmpty())
            picture.save(QDir(folder).filePath(name + (GetParam() == 0 ? "-en.png" : "-hi.png")));
    }
};

TEST_P(Gallery, EveryControlDrawsWithoutAWarning)
{
    QQuickItem* layer = Show(Page);
    Look("page");
    // Without this the next page would be laid over the old one.
    delete layer;

    layer = Show(Dialog);
    // The toast takes its words straight from the table, since they are passed as text and not as
    // a key.
    Find<Toast>("toast")->Show(Words["empty"].at(GetParam()));
    Look("dialog");
    delete layer;

    Show(Sheet);
    auto* countries = Find<DropDown>("countries");
    QList<DropDownOption> options;
    // The code serves twice: "IN" becomes the text "India" and is also kept as the option's last
    // value. Qt gives these names in English, so the list reads the same in both runs.
    for (const QString country : {"IN", "BD", "NP", "LK", "BT", "AE", "GB", "BR", "CA", "AU"})
        options.append({QLocale::territoryToString(QLocale::codeToTerritory(country)), {}, country});
    countries->SetOptions(options);
    // The caption is set apart from the options; "+91" is not the text of any of them.
    countries->SetCaption({"+91", {}, "IN"});
    Find<Field>("amount")->Focus();
    Look("sheet");
    // The same sheet is drawn a second time after this click on the drop-down, so it must not be
    // deleted in between.
    Click(countries);
    Look("list");
}

INSTANTIATE_TEST_SUITE_P(EnglishAndHindi, Gallery, testing::Values(0, 1));

} // namespace
} // namespace ostrel::test
