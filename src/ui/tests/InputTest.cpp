/*
 * Sends mouse, wheel and key events to a window and checks which signals the controls emit, in
 * which order and with what values. Most tests load a small QML form, attach counters or recorders
 * to signals, act, and compare the whole record at the end, so an extra signal fails as surely as
 * a lacking one. Values are also set from code, to check that both ways keep the same bounds.
 */
#include "ui/buttons/Button.h"
#include "ui/choices/DropDown.h"
#include "ui/choices/Slider.h"
#include "ui/choices/Tabs.h"
#include "ui/choices/Toggle.h"
#include "ui/fields/Field.h"
#include "ui/tests/ControlsFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ostrel::test {
namespace {

using testing::ElementsAre;
using ControlInput = ControlsFixture;

// The order matters for the Tab key: the disabled button lies between the field and the one that
// can be pressed.
const QByteArray Form = R"(Background {} Column {
    Field { objectName: "field" }
    Button { objectName: "off"; text: "Off"; interactable: false }
    Button { objectName: "button"; text: "Pay" }
})";

TEST_F(ControlInput, AButtonActsOnlyWhenPressedAndReleasedWhileItTakesInput)
{
    Show(R"(TapArea { objectName: "under"; anchors.fill: parent } Button { objectName: "button"; text: "Pay" })");
    auto* button = Find<Button>("button");
    // Count gives a reference that goes on counting. Taken by value, it would stay at its first
    // number.
    const int& clicks = Count(button->Clicked);
    const int& clicksBeneath = Count(Find<Button>("under")->Clicked);

    // A double click is two presses and two releases, and both count as clicks.
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, At(button));
    EXPECT_EQ(clicks, 2);

    QTest::mousePress(Window(), Qt::LeftButton, {}, At(button));
    EXPECT_TRUE(button->IsPressed());
    // At takes fractions of the item, so 2, 2 lies beyond its lower right corner and the release
    // there makes no click.
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(button, 2, 2));

    QTest::mousePress(Window(), Qt::LeftButton, {}, At(button));
    // Turning busy between press and release cancels the click under way, and the full click that
    // follows is ignored as well.
    button->SetBusy(true);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(button));
    Click(button);

    button->SetBusy(false);
    button->SetInteractable(false);
    Click(button);
    EXPECT_EQ(clicks, 2);
    // The area beneath fills the parent. Its zero shows that a busy or disabled button still
    // swallows the press and does not let it through.
    EXPECT_EQ(clicksBeneath, 0);
}

TEST_F(ControlInput, APressOnAButtonFirstEndsEditing)
{
    Show(Form);
    auto* field = Find<Field>("field");
    QStringList heard;
    Listen(field->Focused, [&] { heard << "focused"; });
    Listen(field->Unfocused, [&](const QString& text) { heard << "ended " + text; });
    Listen(Find<Button>("button")->Clicked, [&] { heard << "clicked"; });
    Click(field, 0.02);
    Type("42");
    Click("button");
    Type("7");
    // Editing ends before the click is heard, so a click handler already finds the final text. The
    // "7" typed afterwards no longer reaches the field.
    EXPECT_THAT(heard, ElementsAre("focused", "ended 42", "clicked"));
    EXPECT_EQ(field->Text(), "42");
}

TEST_F(ControlInput, TabSkipsWhatIsDisabledAndEnterActs)
{
    Show(Form);
    const auto& submitted = Record(Find<Field>("field")->Submitted);
    const int& clicks = Count(Find<Button>("button")->Clicked);
    // The first Tab enters the field and the second passes over the disabled button, so Return
    // clicks "button". Shift and Tab lead back to the field, where Return submits "a" and clicks
    // nothing.
    Press(Qt::Key_Tab);
    Type("a");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Return);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(submitted, ElementsAre("a"));
}

TEST_F(ControlInput, APopupBlocksPointerWheelAndKeysFromTheMomentItIsMade)
{
    Show(Form + R"(Flickable { objectName: "list"; y: 1500; width: 500; height: 400; contentHeight: 9000 })");
    auto* button = Find<Button>("button");
    const int& clicks = Count(button->Clicked);
    button->forceActiveFocus();
    stage.GetTemplates().Add("Popup", R"(import Ostrel.Ui
        DialogFrame { closable: false; Button { objectName: "yes" } })");

    // Neither a press that began before it nor one before its first frame gets through.
    QTest::mousePress(Window(), Qt::LeftButton, {}, At(button));
    QQuickItem* popup = stage.Instantiate("Popup", stage.Canvas());
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(button));
    Click(button);

    // Even when code gives the focus back to the button beneath, Return must not click it.
    button->forceActiveFocus();
    Press(Qt::Key_Return);
    const int& answers = Count(Find<Button>("yes")->Clicked);
    // Each Tab has to come back to the popup's own button. If the focus got out in any round,
    // Space would miss it and there would be fewer than three answers.
    for (int round = 0; round < 3; ++round) {
        Press(Qt::Key_Tab);
        Press(Qt::Key_Space);
    }
    Wheel(FindItem("list"), -3);
    Wait(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(FindItem("list")->property("contentY").toDouble(), 0);

    // The block lasts as long as the popup does; once it is deleted, the same click works.
    delete popup;
    Click(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlInput, AFieldKeepsOnlyWhatItsTypeAllows)
{
    Show(Form);
    auto* field = Find<Field>("field");
    field->Focus();
    // A limit of 0 means no limit. In the decimal case the minus, the comma, the second point and
    // the "e" are dropped, which leaves "12.50". In the digits case ten digits fill the limit, so
    // the rest is cut. The standard case keeps "<b>" as ordinary characters and stops at three.
    const struct {
        Field::Content type;
        int limit;
        QString entered;
        QString kept;
    } cases[] = {
        {Field::Digits, 10, "98765 4321-0९99", "9876543210"},
        {Field::Decimal, 0, "-1,2.5.0e", "12.50"},
        {Field::Alphanumeric, 0, "aB_3 é", "aB3"},
        {Field::Name, 0, "R. D'Souza9<", "R. D'Souza"},
        {Field::Email, 0, "a b@c@d.in", "ab@cd.in"},
        {Field::Standard, 3, "<b>x", "<b>"},
    };
    for (const auto& [type, limit, entered, kept] : cases) {
        field->SetContentType(type);
        field->SetCharacterLimit(limit);
        field->SetText({});
        Type(entered);
        EXPECT_EQ(field->Text(), kept);

        // Typing brings the characters one by one and pasting brings them all together, yet both
        // must keep the same text. The field is emptied first so that the limit applies to the
        // pasted text alone.
        field->SetText({});
        QGuiApplication::clipboard()->setText(entered);
        Press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->Text(), kept) << "pasted";
    }
}

TEST_F(ControlInput, AFieldTakesHindiTypedAmongLatinWithoutAWarning)
{
    // The fixture fails on Qt's warning that a font cannot shape what it was given.
    Show(R"(Column { Field { objectName: "line" } Field { objectName: "lines"; multiLine: true } })");
    for (const char* name : {"line", "lines"}) {
        auto* field = Find<Field>(name);
        field->Focus();
        Type("ab नमस्ते");
        Draw();
        EXPECT_EQ(field->Text(), "ab नमस्ते");
        const QFont font = field->property("editor").value<QQuickItem*>()->property("font").value<QFont>();
        EXPECT_EQ(font.families().first(), "Noto Sans Devanagari") << name;
        // The second half goes the other way, from empty to Hindi set by code and back to Latin.
        // Drawing after each step has the text shaped with the font of that moment, so a font that
        // lags behind would show up there.
        field->SetText({});
        Draw();
        field->SetText("नमस्ते");
        Draw();
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Backspace);
        Type("ab");
        Draw();
        EXPECT_EQ(field->Text(), "ab") << name;
    }
}

TEST_F(ControlInput, AFieldAnnouncesOnlyRealChanges)
{
    Show(R"(Field { objectName: "field"; prefix: "₹"; characterLimit: 3; upperCase: true })");
    auto* field = Find<Field>("field");
    const auto& changes = Record(field->Changed);
    field->SetText("AC");
    field->SetText("AC");
    field->Focus();
    // The cursor moves between A and C. The "b" goes in as B and fills the limit of 3, so the "x"
    // is refused and announces nothing; Backspace then takes the B away again.
    Press(Qt::Key_Left);
    Type("bx");
    Press(Qt::Key_Backspace);
    field->SetReadOnly(true);
    Type("z");
    EXPECT_THAT(changes, ElementsAre("AC", "ABC", "AC"));

    // A listener may correct what was typed.
    field->SetReadOnly(false);
    // This sets the text from within its own signal. It ends after one more round because setting
    // "0" again is no change and so is not announced.
    Listen(field->Changed, [field] { field->SetText("0"); });
    Type("q");
    EXPECT_EQ(field->property("editor").value<QQuickItem*>()->property("text").toString(), "0");
}

TEST_F(ControlInput, EnterStartsANewLineInAFieldOfManyLines)
{
    Show(R"(Field { objectName: "field"; multiLine: true; characterLimit: 4 })");
    auto* field = Find<Field>("field");
    const auto& submitted = Record(field->Submitted);
    Click(field);
    Type("a");
    Press(Qt::Key_Return);
    Type("bcd");
    // The line break counts towards the limit: "a", the break, "b" and "c" make four, so the "d"
    // is refused.
    EXPECT_EQ(field->Text(), "a\nbc");
    EXPECT_TRUE(submitted.isEmpty());
}

TEST_F(ControlInput, ADropDownIsWorkedByPointerWheelAndKeys)
{
    QQuickItem* layer =
        Show(R"(Item { y: 1700; width: 600; height: 132; clip: true; DropDown { objectName: "list" } })");
    auto* list = Find<DropDown>("list");
    QStringList names;
    // Only option 200 starts with Z, so typing "z" can lead to one place only.
    for (int i = 0; i < 250; ++i)
        names << (i == 200 ? "Zed" : "Place " + QString::number(i));
    list->SetTexts(names);
    const auto& values = Record(list->ValueChanged);

    Click(list);
    Click("option2");
    EXPECT_FALSE(list->IsOpen());
    EXPECT_EQ(list->Caption().text, "Place 2");

    Click(list);
    const QQuickItem* row = Find<QQuickItem>("option5");
    const int before = At(row).y();
    Wheel(row, -1);
    Wait(1);
    EXPECT_LT(At(row).y(), before);
    // The letter moves to option 200, Down to 201, and Return picks it, which gives the 201 in the
    // record.
    Type("z");
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);

    Click(list);
    // A press outside closes the list without picking, so it adds nothing to the record.
    Click(stage.Canvas(), 0.95, 0.05);
    EXPECT_FALSE(list->IsOpen());
    // 201 is already the value and is not announced again. 999 is past the end and becomes 249,
    // the last index.
    list->SetValue(201);
    list->SetValue(999);
    EXPECT_THAT(values, ElementsAre(2, 201, 249));

    Click(list);
    // The list opens with the current value in view. This has to hold before the holder is
    // disabled, or the item's absence afterwards would prove nothing.
    ASSERT_TRUE(FindItem("option249"));
    layer->setEnabled(false);
    EXPECT_FALSE(FindItem("option249"));
}

TEST_F(ControlInput, AGroupKeepsOneToggleOn)
{
    Show(R"(ToggleGroup { id: methods } Column {
        Radio { objectName: "upi"; group: methods; isOn: true }
        Chip { objectName: "bank"; group: methods }
        TickBox { objectName: "alone" }
    })");
    QStringList heard;
    for (const QString name : {"upi", "bank", "alone"})
        Listen(Find<Toggle>(name)->ValueChanged, [&heard, name](bool on) { heard << name + (on ? " on" : " off"); });
    for (const QString name : {"bank", "bank", "alone", "alone"})
        Click(name);
    Find<Toggle>("upi")->SetOnWithoutNotify(true);
    // The old toggle goes off before the new one comes on, and a second click on "bank" cannot
    // turn it off. "alone" has no group, so it goes on and off freely.
    EXPECT_THAT(heard, ElementsAre("upi off", "bank on", "alone on", "alone off"));
    // Turning "upi" on silently still turns "bank" off; only the signals are held back.
    EXPECT_FALSE(Find<Toggle>("bank")->IsOn());
}

TEST_F(ControlInput, SlidersAndTabsStayWithinTheirBounds)
{
    Show(R"(Column {
        Slider { objectName: "slider"; value: 30; minimum: 10; maximum: 55; step: 10 }
        Tabs { objectName: "tabs"; texts: ["A", "B"] }
    })");
    auto* slider = Find<Slider>("slider");
    EXPECT_EQ(slider->Value(), 30);
    const auto& values = Record(slider->ValueChanged);
    QTest::mousePress(Window(), Qt::LeftButton, {}, At(slider, 0.25));
    QTest::mouseMove(Window(), At(slider, 1.4, 3));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(slider, 1.4, 3));
    slider->SetMaximum(40);
    slider->forceActiveFocus();
    Press(Qt::Key_Left);
    slider->SetValue(std::nan(""));
    // The press at a quarter gives 10 + 0.25 * 45, about 21, which snaps to 20. The drag past the
    // end gives 55, though that is no multiple of the step. Lowering the maximum pulls the value
    // to 40, Left takes off one step, and NaN falls to the minimum of 10.
    EXPECT_THAT(values, ElementsAre(20, 55, 40, 30, 10));

    auto* tabs = Find<Tabs>("tabs");
    const auto& selected = Record(tabs->Selected);
    for (const QString tab : {"tab0", "tab1", "tab1"})
        Click(tab);
    tabs->Select(2);
    // The first tab is selected from the start, the second click on "tab1" changes nothing, and
    // index 2 does not exist for two tabs, so one signal is left.
    EXPECT_THAT(selected, ElementsAre(1));
}

} // namespace
} // namespace ostrel::test
