#include "platform/routines/Clock.h"
#include "scenarios/Scenario.h"
#include "ui/lists/RecyclingList.h"

namespace ostrel::bench {
namespace {

constexpr int Frames = 200;
constexpr double UnitsPerFrame = 48;
/// A page of history stays well under the largest answer that the client reads.
constexpr int PageRows = 1'000;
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

    /// Scrolls through the middle of a history of so many rows, which comes in pages as the list reaches its end.
    void Measure(int count, const Json& row)
    {
        // The newest rule answers first, so the last page goes in first.
        for (int skip = (count - 1) / PageRows * PageRows; skip >= 0; skip -= PageRows) {
            const Json meta{{"totalCount", count}, {"skip", skip}, {"limit", PageRows}};
            const QList<Json> rows(std::min(PageRows, count - skip), row);
            sandbox.Intercept(Payouts, {.body = Json{{"history", Json::Array(rows)}, {"meta", meta}}, .times = 1});
        }
        RecyclingList& list = OpenHistory();
        const auto lastShown = [&] {
            return list.ActiveCells().isEmpty() ? -1 : list.ActiveCells().last()->DataIndex();
        };
        WaitUntil([&] {
            list.SetNormalizedScrollPosition(1);
            return lastShown() == count - 1;
        });
        ASSERT_EQ(lastShown(), count - 1);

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
