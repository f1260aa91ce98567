/*
 * Takes a stake from the player and sends it as a bet, and later sends the cash-out. Chips, typing
 * and the held plus and minus work out a new amount from the field's text with JNS_Stake and pass
 * it to UpdateBetAmount, which stores it and redraws the field, icons, chips and bet button to
 * match. SetFooter opens and closes the bet and cash-out groups by the player's state in the game
 * model. A request closes its own control at once, and SetFooter has to be called to open it
 * again.
 */
#include "games/jinsor/footer/JNS_FooterView.h"

#include "core/auth/MVK_IAuthService.h"
#include "core/extensions/MVK_CurrencyExtensions.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/requests/MVK_PanelSignals.h"
#include "core/scheduling/MVK_ICoroutineService.h"
#include "core/services/MVK_IAudioService.h"
#include "core/services/MVK_ILocalizationService.h"
#include "core/socket/MVK_ISocketService.h"
#include "games/jinsor/graph/JNS_GraphView.h"
#include "games/jinsor/graph/JNS_TimerView.h"
#include "games/jinsor/model/JNS_GameSignals.h"
#include "games/jinsor/model/JNS_IGameModel.h"
#include "games/jinsor/protocol/JNS_SocketConstants.h"
#include "platform/scene/Stage.h"
#include "platform/text/Format.h"

namespace ostrel::jinsor {

namespace {

// Seconds between two steps of a held button, so about ten steps a second.
constexpr double HoldStep = 0.1;
constexpr double DimmedIcon = 0.5;

} // namespace

using namespace JNS_GameplayConstants;

void JNS_FooterView::OnCreate()
{
    // The press and the release of plus and minus, which repeat while held.
    connect(plusButton.Get(), &Control::pressedChanged, this,
            [this] { plusButton->IsPressed() ? OnAddAmountStartClick() : OnAddAmountStopClick(); });
    connect(minusButton.Get(), &Control::pressedChanged, this,
            [this] { minusButton->IsPressed() ? OnDeductAmountStartClick() : OnDeductAmountStopClick(); });
}

// The chips that OnStart makes are first heard there; the loop here picks them up again after
// OnDisable has dropped them.
void JNS_FooterView::OnEnable()
{
    Listen(betButton->Clicked, &JNS_FooterView::OnBetClick);
    Listen(cashoutButton->Clicked, &JNS_FooterView::OnCashoutClick);
    Listen(amountInput->Unfocused, &JNS_FooterView::OnEndEdit);
    // A chip plays no sound of its own.
    for (const QPointer<Button>& chip : bets)
        if (chip)
            Listen(chip->Clicked, [this, piece = chip->property("piece").toString()] { OnChip(piece); });
}

void JNS_FooterView::OnDisable()
{
    StopListening(betButton->Clicked);
    StopListening(cashoutButton->Clicked);
    StopListening(amountInput->Unfocused);
    for (const QPointer<Button>& chip : bets)
        if (chip)
            StopListening(chip->Clicked);
    // A hold must not go on changing the stake of a disabled panel.
    plusRoutine.Stop();
    minusRoutine.Stop();
}

void JNS_FooterView::OnStart()
{
    MVK_PanelView::OnStart();
    // Without a configuration there are no chips, and the limits stay at 1 to 1000 with a step of
    // 1.
    if (gameModel->Config) {
        for (const QString& piece : JNS_Stake::Chips(gameModel->Config->betAmounts)) {
            auto* chip = Stage::Get().Instantiate<Button>(chipTemplate.Get(), chipContainer);
            chip->setProperty("piece", piece);
            chip->Caption()->SetText(Format("+ {0}", piece));
            Listen(chip->Clicked, [this, piece] { OnChip(piece); });
            bets.append(chip);
        }
        limits.Apply(*gameModel->Config);
    }
    UpdateBetAmount(0);
}

void JNS_FooterView::UpdateBetAmount(double amount)
{
    BetAmount = JNS_Stake::ToHundredths(amount);
    const QString shown = JNS_Stake::Text(BetAmount);
    amountInput->SetText(shown);
    plusIcon->setOpacity(BetAmount < limits.MAX_AMOUNT ? 1 : DimmedIcon);
    minusIcon->setOpacity(BetAmount > 0 ? 1 : DimmedIcon);
    for (const QPointer<Button>& chip : bets)
        if (chip)
            chip->SetInteractable(BetAmount < limits.MAX_AMOUNT);
    // A stake below the smallest stays in the field but cannot be bet: with a minimum of 1, 0.5
    // turns the button off and leaves its amount blank.
    betButton->SetInteractable(BetAmount >= limits.MIN_AMOUNT);
    const QString stake = BetAmount >= limits.MIN_AMOUNT ? ToCurrency(shown) : QString();
    betText->SetText(Localized("JNS_Gameplay_006", stake));
}

void JNS_FooterView::OnChip(const QString& chip)
{
    amountInput->Unfocus();
    UpdateBetAmount(JNS_Stake::AddChip(amountInput->Text(), chip, limits.MAX_AMOUNT));
}

void JNS_FooterView::OnEndEdit()
{
    UpdateBetAmount(JNS_Stake::Typed(amountInput->Text(), limits.MAX_AMOUNT));
}

void JNS_FooterView::StartHold(RoutineHandle& routine, bool adds)
{
    // An earlier hold on this handle ends first, so that one button never drives two loops.
    routine.Stop();
    audioService->PlaySFX("ButtonClick");
    Button* button = adds ? plusButton.Get() : minusButton.Get();
    routine = coroutineService->App.StartRoutine([this, lifetime = GetLifetime(), button, adds]() -> Routine {
        // Starts from the field's text and then counts on in a local, so 998 with a step of 1 and
        // a maximum of 1000 goes to 999 and 1000, where Plus gives nothing and the hold ends.
        double amount = JNS_Stake::Typed(amountInput->Text(), limits.MAX_AMOUNT);
        // Ends with the panel, though it runs on the application's scheduler.
        while (lifetime.IsAlive() && button->IsPressed()) {
            const auto step = adds ? JNS_Stake::Plus(amount, limits) : JNS_Stake::Minus(amount, limits);
            if (!step)
                break;
            amount = *step;
            UpdateBetAmount(amount);
            co_await Seconds(HoldStep);
        }
        co_await NextFrame();
    });
}

void JNS_FooterView::OnBetClick()
{
    audioService->PlaySFX("ButtonClick");
    if (!appModel->Profile.wallet.CanJoinTable(BetAmount)) {
        panelSignals->OpenPanel.Dispatch(
            std::make_shared<MVK_LowBalancePopupVo>(JNS_PanelConstants::JNS_PopupNames::LOW_BALANCE_POPUP, BetAmount));
        return;
    }
    if (!authService->IsTokenValid())
        return;
    JNS_BetRequestVo bet;
    bet.userId = appModel->Profile.userId;
    bet.username = appModel->Profile.username;
    bet.amount = BetAmount;
    socketService->Jinsor().Send(JNS_SocketConstants::JNS_RequestEndpoints::BET, bet);
    // The group is hidden without waiting for an answer, so that a second press cannot send the
    // bet again. The stake stays in BetAmount.
    betGroup->setVisible(false);
}

void JNS_FooterView::OnCashoutClick()
{
    JNS_CashoutRequestVo cashout;
    cashout.multiplier = JNS_CashoutRequestVo::MultiplierText(graphView->MultiplierValue);
    socketService->Jinsor().Send(JNS_SocketConstants::JNS_RequestEndpoints::CASH_OUT, cashout);
    cashoutButton->SetInteractable(false);
    cashoutLoader->SetActive(true);
    // The rows of the bets list hear this and note that the player has asked.
    gameSignals->HasMyPlayerRequestedCashout.Dispatch();
}

void JNS_FooterView::SetFooter(bool hasPlayerCashedOut)
{
    // The state is read from the model, so it has to be set there before the call. A state other
    // than these three changes nothing.
    const QString& state = gameModel->PlayerState;
    if (state == JNS_PlayerStatus::GAME_END) {
        SetBetInteractable(true);
        SetCashoutInteractable(false);
        SetInfoText({});
    } else if (state == JNS_PlayerStatus::PLAYING) {
        SetBetInteractable(false);
        // Cashing out opens once the countdown has run out, and stays closed for a player who has
        // already cashed out.
        SetCashoutInteractable(timerView->GetTimeout() <= 0 && !hasPlayerCashedOut);
    } else if (state == JNS_PlayerStatus::WAITING) {
        SetBetInteractable(false);
        SetCashoutInteractable(false);
        SetInfoText(localizationService->GetText("JNS_Gameplay_015"));
    }
}

void JNS_FooterView::SetInfoText(const QString& text)
{
    localizationService->LocalizeText(infoText, text, false);
}

void JNS_FooterView::SetCashoutMessage(double amount)
{
    const QString text = localizationService->GetText("JNS_Gameplay_018");
    cashoutText->SetText(amount > 0 ? Format("{0} {1}", text, localizationService->LocalizeNumber(ToCurrency(amount)))
                                    : text);
}

void JNS_FooterView::SetBetInteractable(bool interactable)
{
    if (!interactable) {
        // The holds stop before the stake is cleared: a running one keeps its own amount and would
        // write it back over the 0.
        plusRoutine.Stop();
        minusRoutine.Stop();
        UpdateBetAmount(0);
    }
    betGroup->setVisible(interactable);
}

void JNS_FooterView::SetCashoutInteractable(bool interactable)
{
    cashoutButton->SetInteractable(interactable);
    cashoutGroup->setVisible(interactable);
    cashoutLoader->SetActive(!interactable);
    SetCashoutMessage(0);
}

// An empty amount still leaves the blank after the word.
QString JNS_FooterView::Localized(const QString& key, const QString& amount) const
{
    return Format("{0} {1}", localizationService->GetText(key), localizationService->LocalizeNumber(amount));
}

} // namespace ostrel::jinsor
