#include "platform/routines/Clock.h"
#include "scenarios/Scenario.h"
#include "ui/lists/RecyclingList.h"

namespace ostrel::bench {
namespace {

constexpr int Frames = 200;
constexpr double UnitsPerFrame = 48;
const QString Payouts = "/payment/payout/history";
const QString Popup = "TransactionHistoryPopup";

class Scrolling : public Scenario<> {
protected:
    RecyclingList& OpenHistory()
    {
        Press("transactionHistoryButton");
        WaitForPanel(Popup);
        return Find<RecyclingList>(Popup + "/listScroller");
    }

    /// Scrolls through the middle of a history of so many rows.
    void Measure(int count, const Json& row)
    {
        const Json meta{{"totalCount", count}, {"skip", 0}, {"limit", count}};
        const Json page{{"history", Json::Array(QList<Json>(count, row))}, {"meta", meta}};
        sandbox.Intercept(Payouts, {.body = page, .times = 1});
        RecyclingList& list = OpenHistory();
        list.SetNormalizedScrollPosition(1);
        ASSERT_EQ(list.ActiveCells().last()->DataIndex(), count - 1);

        const double start = (list.ScrollSize() - Frames * UnitsPerFrame) / 2;
        for (int frame = 0; frame < Frames; ++frame) {
            const double work = CpuMilliseconds([&] {
                list.SetScrollPosition(start + frame * UnitsPerFrame);
                Clock::Get().Step();
                Draw();
            });
            Sample("scroll_" + std::to_string(count) + "_ms", work);
        }
        Close();
    }

    void Close()
    {
        Press(Popup + "/closeButton");
        WaitUntilGone(Popup);
    }
};

TEST_F(Scrolling, History)
{
    sandbox.Control("sampleHistories");
    StartSignedIn();
    Press("profileButton");
    OpenHistory();
    Close();
    const Json row = sandbox.Sent(Payouts).last().body["history"].At(0);
    for (const int count : {100, 10'000, 10'000, 100})
        Measure(count, row);
}

} // namespace
} // namespace ostrel::bench
