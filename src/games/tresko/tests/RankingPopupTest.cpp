/*
 * Shows the hand-ranking popup alone, in a scene whose context binds only that popup's mediator.
 * The test reads the cards through Rows, first at the top of the list and again after a jump to
 * its end, where cells are reused. It then fires the close button and checks which panel
 * ClosePanel names.
 */
#include "core/model/MVK_IAppModel.h"
#include "core/panels/MVK_PanelSignals.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_AppSignals.h"
#include "games/tresko/cards/TRO_CardView.h"
#include "games/tresko/ranking/TRO_HandRankingCellView.h"
#include "games/tresko/ranking/TRO_HandRankingPopupView.h"
#include "platform/injection/Context.h"
#include "platform/injection/Injector.h"
#include "platform/scene/ContextView.h"
#include "support/SilentServices.h"
#include "support/ViewFixture.h"
#include "ui/text/Texts.h"

#include <QtQml/qqml.h>
#include <gmock/gmock.h>

namespace ostrel::tresko {
namespace {

/// A scene whose context gives the popup its mediator, as the game's binder does.
class RankingRoot : public ContextView {
    Q_OBJECT

    struct RankingContext : Context {
        using Context::Context;
        void SetUpBindings() override
        {
            mediationBinder.Bind<TRO_HandRankingPopupView, TRO_HandRankingPopupMediator>();
        }
    };
    std::unique_ptr<Context> CreateContext(std::shared_ptr<Injector> parent) override
    {
        return std::make_unique<RankingContext>(parent);
    }
};

// Gives the ranking popup its injected services. Only the panel signals are kept as a member,
// because the test has to listen to the very object on which the close is announced.
class TreskoRankingPopup : public test::ViewFixture {
protected:
    TreskoRankingPopup()
        : ViewFixture("import QtQuick; import Ostrel.Ui; import Ostrel.Tresko")
    {
        const std::shared_ptr<Injector>& injector = stage.GetInjector();
        // These two are left to the injector to create, since the test never needs to reach them.
        injector->BindSingleton<MVK_AppSignals>();
        injector->BindSingleton<MVK_IAppModel, test::SilentAppModel>();
        injector->Share<MVK_PanelSignals>(panelSignals);
        injector->Share<MVK_IAudioService>(std::make_shared<test::SilentAudio>());
        // The lambda keeps a reference to the engine's texts and looks up each key when it is
        // asked for.
        injector->Share<MVK_ILocalizationService>(std::make_shared<test::SilentTexts>(
            [&texts = Texts::Of(stage.GetTemplates().Engine())](const QString& key) { return texts.Get(key); }));
        // Registration has to come before LoadMainScene, which needs RankingRoot to be a known QML
        // type.
        qmlRegisterType<RankingRoot>("TreskoTests", 1, 0, "RankingRoot");
        stage.GetTemplates().Add("MainScene", "import TreskoTests\nRankingRoot {}");
        stage.LoadMainScene("Main");
    }

    /// The rows in sight, top first, with their cards; "?" marks one face down or bordered.
    static QList<std::pair<QStringList, QStringList>> Rows(TRO_HandRankingPopupView* popup)
    {
        QList<std::pair<QStringList, QStringList>> rows;
        for (ListCell* row : popup->ListScroller->ActiveCells()) {
            auto* cell = dynamic_cast<TRO_HandRankingCellView*>(row);
            std::pair<QStringList, QStringList> cards;
            // The mark becomes part of the compared text: a bordered ace of spades gives "AS?" and
            // fails against "AS".
            for (const auto& card : cell->highestCards)
                cards.first.append(card->Card() + (card->IsCardVisible() && !card->IsWinner() ? "" : "?"));
            for (const auto& card : cell->lowestCards)
                cards.second.append(card->Card() + (card->IsCardVisible() && !card->IsWinner() ? "" : "?"));
            rows.append(cards);
        }
        return rows;
    }

    MVK_PanelSignals panelSignals;
};

TEST_F(TreskoRankingPopup, ListsTheRanksBestFirstWithTheirHandsFaceUpAndClosesByItsButton)
{
    auto* popup = stage.Instantiate<TRO_HandRankingPopupView>(QString("QX_HandRankingPopup_Bundle"), stage.Canvas());
    // As the panels' layer lays it out.
    popup->setSize(stage.Canvas()->size());
    Wait(0.5);
    Wait(0.5);
    Picture("QX_HandRankingPopup");
    const auto rows = Rows(popup);
    // Guards the two index accesses below, which need at least two rows.
    ASSERT_GE(rows.size(), 2) << "the list shows its first rows";
    EXPECT_EQ(rows[0], std::pair(QStringList({"AS", "AD", "AH"}), QStringList({"2S", "2D", "2H"})));
    EXPECT_EQ(rows[1], std::pair(QStringList({"AS", "KS", "QS"}), QStringList({"2S", "3S", "4S"})));
    EXPECT_FALSE(popup->Loading()->isVisible());
    EXPECT_FALSE(popup->NoData()->isVisible());
    // The ranks are numbered from 0, so 5 is the sixth and last one and ends up as the bottom row.
    popup->ListScroller->JumpToDataIndex(5);
    Wait(0.5);
    Wait(0.5);
    EXPECT_EQ(Rows(popup).last(), std::pair(QStringList({"AD", "KH", "JC"}), QStringList({"2C", "3H", "5D"})))
        << "a recycled row shows its own rank, face up and unbordered";

    // The panels are collected, not just counted, so the check proves both that there was one
    // close and that it named this popup.
    QList<MVK_IPanelView*> closed;
    Listen(panelSignals.ClosePanel, [&](MVK_IPanelView* panel) { closed.append(panel); });
    // Dispatching the signal runs the button's listeners directly, with no simulated press.
    popup->closeButton->Clicked.Dispatch();
    EXPECT_EQ(closed, QList<MVK_IPanelView*>({popup}));
}

} // namespace
} // namespace ostrel::tresko

#include "RankingPopupTest.moc"
