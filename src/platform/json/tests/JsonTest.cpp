/*
 * Checks how structs become JSON text and come back, and how the parser beneath treats odd and
 * broken documents. Table and its nested Seat gather fields of many kinds; their Fields methods
 * list each key once, and ToJson and FromJson both work from that list. Most mapping tests compare
 * whole texts, since a dump shows order, nulls and number format together. The later tests use
 * Json directly and put the same documents through the parser for text and the one for bytes.
 */
#include "platform/json/JsonFields.h"

#include <gmock/gmock.h>

namespace ostrel {
namespace {

using namespace Qt::StringLiterals;
using testing::StrEq;
using testing::ThrowsMessage;

// Has no JsonNames of its own, so it is written as its number: Move appears as 1.
enum class Turn { Roll, Move };
enum class Suit { Clubs, Hearts };

// The argument only selects the overload; its value is ignored. Names must stand in the order of
// the enumerators, so that Hearts, with the value 1, finds its name at index 1.
QStringList JsonNames(Suit)
{
    return {"Clubs", "Hearts"};
}

struct Seat {
    QString name;
    int lives = 3;
    std::optional<int> avatar;
    void Fields(JsonFields& f) { f("name", name)("lives", lives)("avatar", avatar); }
};

struct Table {
    QString id;
    QString note;
    float fee = 0.1f;
    qint64 serial = 0;
    bool isOpen = true;
    Turn turn = Turn::Move;
    Suit trump = Suit::Hearts;
    QDateTime endAt;
    Seat dealer{.name = "house"};
    QList<Seat> seats;
    // One die showing 6, not six dice: braces choose the list of items.
    QList<int> dice{6};
    QMap<QString, int> scores;
    Json extra;

    // The order of the calls is the order of the keys in the text. IfSet leaves a null note out
    // altogether, while a null id is still written as null.
    void Fields(JsonFields& f)
    {
        f("id", id).IfSet("note", note)("fee", fee)("serial", serial)("isOpen", isOpen)("turn", turn)("trump", trump);
        f("endAt", endAt)("dealer", dealer)("seats", seats)("dice", dice)("scores", scores)("extra", extra);
    }
};

TEST(JsonFields, WritesInDeclaredOrderWithAbsentValuesAsNull)
{
    // The fee is expected in the short form of a float. Widened to a double first, 0.1f would show
    // as 0.10000000149011612.
    EXPECT_EQ(ToJson(Table()),
              R"({"id":null,"fee":0.1,"serial":0,"isOpen":true,"turn":1,"trump":"Hearts","endAt":null,)"
              R"("dealer":{"name":"house","lives":3,"avatar":null},"seats":[],"dice":[6],"scores":{},"extra":null})");
}

TEST(JsonFields, ReadsBackWhatItWrites)
{
    // The serial is 2^53 + 1, which a double cannot hold, so it survives only if whole numbers
    // keep out of doubles. The empty id must stay apart from a null one, and "z" before "a" shows
    // that keys are not sorted.
    const QString text = R"({"id":"","note":"\"\\\n\u0000\u001f नमस्ते 🎲","fee":12.5,"serial":9007199254740993,)"
                         R"("isOpen":false,"turn":0,"trump":"Clubs","endAt":"2024-03-05T14:07:00.250Z",)"
                         R"("dealer":{"name":"a","lives":0,"avatar":0},"seats":[{"name":null,"lives":1,"avatar":7}],)"
                         R"("dice":[1,2],"scores":{"PL1":4},"extra":{"z":[null,-1.5],"a":{}}})";
    EXPECT_EQ(ToJson(FromJson<Table>(text)), text);
}

TEST(JsonFields, KeepsDefaultsForWhatIsAbsentNullOrBlank)
{
    // Blank texts count as absent for fee, endAt and avatar, which are no texts themselves. A null
    // leaves the default in place, so dice stays [6] and the dealer stays "house"; the unknown key
    // is skipped.
    const auto table = FromJson<Table>(
        R"({"unknown":[1],"isOpen":null,"dice":null,"fee":"","endAt":"","dealer":{"name":null,"avatar":""}})");
    EXPECT_EQ(ToJson(table), ToJson(Table()));
}

TEST(JsonFields, TakesNumbersAndTextsForEachOtherAndPrefersTheExactKey)
{
    // Of the three spellings of id, the last exact one wins: 10.5 replaces 1, and the later "ID"
    // does not replace it. "NOTE" has no exact rival and is taken for note.
    const auto table =
        FromJson<Table>(R"({"id":1,"id":10.5,"ID":"other","NOTE":7,"isOpen":"False","dice":["4",5.0,null]})");
    EXPECT_EQ(table.id, "10.5");
    EXPECT_EQ(table.note, "7");
    EXPECT_FALSE(table.isOpen);
    // 5.0 counts as whole, and a null item becomes 0 instead of being left out, so later items
    // keep their index.
    EXPECT_EQ(table.dice, (QList<int>{4, 5, 0}));
}

TEST(JsonFields, NamesTheFieldThatDoesNotFit)
{
    // Messages begin with the path to the value, with indexes from 0; a fault at the root has no
    // path. The numbers lie just past a limit or far beyond it: 2147483648 is one above the
    // largest int, 18446744073709551615 is 2^64 - 1 and too big for qint64, and 1e300 exceeds a
    // float.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"seats":[{},{"lives":"many"}]})", "seats[1].lives: expected a whole number"},
        {R"({"dice":[2147483648]})", "dice[0]: expected a whole number"},
        {R"({"scores":{"PL1":1.5}})", "scores.PL1: expected a whole number"},
        {R"({"serial":18446744073709551615})", "serial: expected a whole number"},
        {R"({"fee":1e300})", "fee: expected a smaller number"},
        {R"({"fee":"NaN"})", "fee: expected a number"},
        {R"({"id":{}})", "id: expected a text"},
        {R"({"seats":{}})", "seats: expected a list"},
        {R"({"trump":2})", "trump: expected one of Clubs, Hearts"},
        {R"({"endAt":"soon"})", "endAt: expected an ISO 8601 time"},
        {"[]", "expected an object"},
        {"null", "expected a value, not null"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { FromJson<Table>(entry.first); }, ThrowsMessage<JsonError>(StrEq(entry.second)));
}

TEST(Json, RefusesHostileTexts)
{
    // The text with a zero byte is given its length, as it would otherwise end at that byte and
    // pass as a plain {}. The deeply nested ones must end in a JsonError, not in an exhausted
    // stack.
    const QList<QByteArray> texts = {"",
                                     "<html>",
                                     "{} {}",
                                     R"({"a":)",
                                     "[1,]",
                                     "1e999",
                                     R"("\ud800")",
                                     "\"\xff\"",
                                     QByteArray("{}\0x", 4),
                                     QByteArray(200'000, '[') + QByteArray(200'000, ']'),
                                     QByteArray(R"({"a":)").repeated(200'000)};
    for (const QByteArray& text : texts) {
        // Only the beginning is printed, as the longest of these texts has a million bytes.
        EXPECT_THROW(Json::ParseUtf8(text), JsonError) << text.left(20).constData();
        // Bytes that are no UTF-8 become a replacement character in Qt's text, which is valid there.
        if (!text.contains('\xff')) {
            EXPECT_THROW(Json::Parse(QString::fromUtf8(text)), JsonError) << text.left(20).constData();
        }
    }
    const QStringList ofText = {"-",
                                "01",
                                "1.",
                                "1e",
                                "tru",
                                R"("open)",
                                R"("\x")",
                                R"("\u12")",
                                R"("\udc00")",
                                "\"\t\"",
                                R"("\ud800\u0041")",
                                "[1 2]",
                                R"({"a" 1})",
                                R"({1:2})",
                                "nul",
                                "+1",
                                ".5",
                                "[-]"};
    for (const QString& text : ofText)
        EXPECT_THROW(Json::Parse(text), JsonError) << text.toStdString();
    // The limit itself is still allowed; one level more is refused.
    EXPECT_TRUE(Json::TryParse(QString(Json::MaxDepth, u'[') + QString(Json::MaxDepth, u']')));
    EXPECT_FALSE(Json::TryParse(QString(Json::MaxDepth + 1, u'[') + QString(Json::MaxDepth + 1, u']')));
}

// Qt's text is read by a parser of our own and bytes by another: both must read every document alike.
TEST(Json, ReadsTextAndBytesAlike)
{
    // Later checks pick documents by index, so new ones belong at the end. 1e-999 is too small for
    // a double but must be accepted, unlike 1e999; 9223372036854775808 is 2^63, one more than
    // qint64 holds.
    const QStringList documents = {
        R"( { "a" : [ 1 , -2, 3.5, -0, 1E2, 2e-3, 1e-999 ] , "b" : { } , "c" : [ ] } )",
        R"({"big":9223372036854775807,"bigger":9223372036854775808,"least":-9223372036854775809})",
        R"({"escaped":"\"\\\/\b\f\n\r\t\u00e9\u0000\ud83c\udfb2","plain":"पासा 🎲","empty":"","none":null})",
        R"({"twice":1,"twice":2,"flags":[true,false]})",
        u"\uFEFF\"alone\""_s,
        "12345678901234567890",
    };
    for (const QString& document : documents) {
        const Json fromText = Json::Parse(document);
        EXPECT_EQ(fromText.Dump(), Json::ParseUtf8(document.toUtf8()).Dump()) << document.toStdString();
        // A dump must also read back to the very same dump.
        EXPECT_EQ(Json::Parse(fromText.Dump()).Dump(), fromText.Dump()) << document.toStdString();
    }
    const Json read = Json::Parse(documents[2]);
    EXPECT_EQ(read["escaped"].AsText(), QString::fromUtf8("\"\\/\b\f\n\r\t\u00e9") + QChar(0) + u"\U0001F3B2"_s);
    EXPECT_TRUE(read["empty"].IsText());
    EXPECT_TRUE(read["none"].IsNull());
    EXPECT_EQ(Json::Parse(documents[3])["twice"].AsInt(), 2);
    EXPECT_EQ(Json::Parse(documents[1])["bigger"].AsDouble(), 9223372036854775808.0);
}

TEST(Json, GivesTheTextOfEachItem)
{
    QList<QStringView> items;
    // Kept in a variable because a QStringView owns no characters: the text must live while the
    // items are looked at.
    const QString text = R"(["move", {"pawn" : "P1", "to": [1,2]} ,null,"a\"b"])";
    const Json read = Json::Parse(text, &items);
    EXPECT_EQ(read.Items().size(), 4);
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], uR"("move")");
    // The inner spacing is kept as it was written, while blanks around an item are left out.
    EXPECT_EQ(items[1], uR"({"pawn" : "P1", "to": [1,2]})");
    EXPECT_EQ(items[2], u"null");
    EXPECT_EQ(items[3], uR"("a\"b")");
}

TEST(Json, AnErrorDoesNotQuoteTheText)
{
    // The text breaks off inside the value, so parsing fails right where a quoted excerpt would
    // give it away.
    EXPECT_THAT([] { Json::Parse(R"({"accessToken":"secret)"); },
                ThrowsMessage<JsonError>(testing::Not(testing::HasSubstr("secret"))));
}

TEST(Json, ChangingACopyLeavesTheOriginal)
{
    const Json original{{"b", 1}, {"a", Json::Array({"x"})}};
    Json copy = original;
    // NaN has no form in JSON and is dumped as null. Replacing "b" keeps its place; a new key goes
    // to the end.
    copy.Set("b", std::nan("")).Set("self", copy["a"]);
    EXPECT_EQ(original.Dump(), R"({"b":1,"a":["x"]})");
    EXPECT_EQ(copy.Dump(), R"({"b":null,"a":["x"],"self":["x"]})");
    // Lookups that find nothing give null and can be chained: index 1 is past the only item, and
    // null is then asked for a key and an index.
    EXPECT_TRUE(original["a"].At(1)["missing"].At(-1).IsNull());
}

} // namespace
} // namespace ostrel
