#include "games/tresko/bets/TRO_BetView.h"
#include "games/tresko/table/TRO_TableRules.h"
#include "platform/routines/Clock.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

#include <QCoreApplication>
#include <QPointer>
#include <gmock/gmock.h>

namespace ostrel::tresko {
namespace {

using testing::HasSubstr;

/// The table's own pieces on a stage of their own, drawn as the player sees them.
class TreskoLook : public testing::Test, public Owner {
protected:
    TreskoLook() { stage.Window().show(); }
    ~TreskoLook() override { EndLifetime(); }

    template <class T>
    T* Show(const QByteArray& item)
    {
        stage.GetTemplates().Add("Look", "import QtQuick; import Ostrel.Ui; import Ostrel.Tresko\n" + item);
        return stage.Instantiate<T>(QString("Look"), stage.Canvas());
    }
    void Wait(double seconds)
    {
        QCoreApplication::processEvents();
        clock.Advance(seconds);
    }
    /// With OSTREL_LOOK set, a picture of the stage for a person to look at.
    void Picture(const QString& name)
    {
        if (qEnvironmentVariableIsSet("OSTREL_LOOK"))
            stage.Window().grabWindow().save(qEnvironmentVariable("OSTREL_LOOK") + "/" + name + ".png");
    }

    Clock clock{Clock::Mode::Manual};
    Stage stage;
};

TEST_F(TreskoLook, ABetChipCountsItsAmountUpWhereItStartsThenFliesAndIsGone)
{
    QPointer<TRO_BetView> chip = Show<TRO_BetView>("TRO_BetChip {}");
    const Label* amount = chip->findChild<Label*>();
    ASSERT_TRUE(amount);
    chip->SetPosition({300, 1400})->RollBetAmount(12.5f, 0.5, 0)->Move({600, 900}, 0.5, 0.5);
    Wait(0.25);
    EXPECT_THAT(amount->Text().toStdString(), HasSubstr("<color=" + TRO_CountColors::UP.toStdString() + ">"));
    Picture("BetChip");
    Wait(0.2);
    EXPECT_EQ(Transform::WorldPosition(chip), QPointF(300, 1400)) << "it flies once the count is done";
    Wait(0.1);
    EXPECT_THAT(amount->Text().toStdString(), testing::AllOf(HasSubstr("12.50"), testing::Not(HasSubstr("color"))));
    EXPECT_NE(Transform::WorldPosition(chip), QPointF(300, 1400));
    Wait(0.5);
    EXPECT_TRUE(chip.isNull() || !chip->isVisible()) << "gone on arrival";
}

} // namespace
} // namespace ostrel::tresko
