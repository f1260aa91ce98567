#include "games/tresko/match/rules/TRO_TableRules.h"
#include "platform/json/JsonFields.h"
#include "platform/text/Format.h"
#include "support/Paths.h"
#include "support/Printers.h"

#include <QFile>
#include <cmath>
#include <gmock/gmock.h>

namespace ostrel::tresko {
namespace {

/// A table state with the bets that the server takes in it, written by the sandbox's own rules.
struct OfferCase {
    TRO_JoinTableResponseVo record;
    QStringList buttons;
    int chaal = 0;
    int minRaise = 0;
    int maxRaise = 0;

    void Fields(JsonFields& f)
    {
        f("record", record)("buttons", buttons)("chaal", chaal)("minRaise", minRaise)("maxRaise", maxRaise);
    }
};

QString ActionOf(TRO_BarButton button)
{
    switch (button) {
    case TRO_BarButton::Pack:
        return "pack";
    case TRO_BarButton::Sideshow:
        return "sideshow";
    case TRO_BarButton::Showdown:
        return "showdown";
    case TRO_BarButton::Chaal:
        return "chaal";
    case TRO_BarButton::AllIn:
        return "allin";
    case TRO_BarButton::RaisePopup:
        return "raise";
    default:
        return "answer";
    }
}

int Hundredths(float amount)
{
    return static_cast<int>(std::lround(Widen(amount) * 100));
}

// What the bar offers must be what the server takes, or a press is refused and the bar stays dead.
TEST(TreskoBets, TheBarOffersExactlyWhatTheServerTakes)
{
    QFile file(test::SourcePath("src/games/tresko/tests/offers.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto cases = FromJson<QList<OfferCase>>(QString::fromUtf8(file.readAll()));
    ASSERT_GE(cases.size(), 100);
    for (qsizetype index = 0; index < cases.size(); ++index) {
        const OfferCase& each = cases[index];
        SCOPED_TRACE(index);
        QStringList buttons;
        for (TRO_BarButton button : BarButtons(each.record))
            buttons.append(ActionOf(button));
        EXPECT_EQ(buttons, each.buttons);
        EXPECT_EQ(Hundredths(each.record.GetChaalAmount()), each.chaal);
        EXPECT_EQ(Hundredths(each.record.GetMinimumRaiseAmount()), each.minRaise);
        EXPECT_EQ(Hundredths(each.record.GetMaximumRaiseAmount()), each.maxRaise);
    }
}

} // namespace
} // namespace ostrel::tresko
