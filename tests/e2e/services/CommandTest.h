#pragma once

#include "core/backend/MVK_BackendResponseVo.h"
#include "core/model/MVK_IAppModel.h"
#include "core/requests/MVK_DialogVo.h"
#include "core/signals/MVK_AppSignals.h"
#include "driver/EndToEnd.h"
#include "platform/signals/Owner.h"

namespace ostrel::test {

/// The application with empty panels in place of its screens, so that a test is the only one to dispatch signals.
/// The confirmation dialog is the real one.
class CommandTest : public EndToEnd {
protected:
    CommandTest();

    /// Starts the application, and from then on records what the commands announce.
    void Launch(const QString& link = {});
    /// Launches, and asks for the automatic sign-in as the start-up checks would.
    void BeginSignIn(const QString& link = {});
    /// The same with a stored token, up to the home screen.
    void SignIn();

    MVK_AppSignals& Signals() { return Get<MVK_AppSignals>(); }
    MVK_IAppModel& Model() { return Get<MVK_IAppModel>(); }

    /// Dispatches, and waits for the request that follows and for those that its answer leads to.
    template <class... Values>
    void Ask(Signal<Values...>& signal, std::type_identity_t<Values>... values)
    {
        signal.Dispatch(values...);
        Settle();
    }
    void Settle() { Step(0.1); }
    void RefuseOnce(const QString& target, int status, const QString& message = "Something else");
    void AnswerOnce(const QString& target, const Json& body);

    /// The newest request to open a panel of this kind.
    template <class Request>
    Request LastOpened()
    {
        for (auto request = opened.rbegin(); request != opened.rend(); ++request) {
            if (const auto* found = dynamic_cast<const Request*>(request->get()))
                return *found;
        }
        throw std::runtime_error("No such panel was opened");
    }
    /// The open dialog as "heading | message | yes | no", with its markup taken out; empty when there is none.
    QString Dialog();
    /// Presses a button of the dialog, and waits until the dialog is gone.
    void Choose(const QString& buttonKey);
    void CloseDialog();

    /// The answer signals since the last call, each as its name and values: "SetProfile KYC true".
    QStringList TakeAnswers() { return std::exchange(answers, {}); }
    /// The names of the analytics events since the last call.
    QStringList TakeEvents();
    /// Everything that the outside services were told.
    QStringList OutsideCalls();

    static inline const QString RetryOrCancel = "Common_005 | Confirmation_029 | Common_019 | Common_004";
    static inline const QString RetryOrHelpDesk = "Common_005 | Confirmation_029 | Common_019 | HelpDesk_001";

    Owner listener;
    /// The body of the newest answer signal that carried one.
    Json lastBody;

private:
    void RecordAnswers();

    QList<std::shared_ptr<MVK_IPanelVo>> opened;
    QStringList answers;
    qsizetype eventsTaken = 0;
};

} // namespace ostrel::test
