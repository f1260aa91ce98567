#include "app/standins/StandIns.h"

#include "platform/net/HttpClient.h"
#include "platform/scene/Screen.h"
#include "services/native/NativeModules.h"

namespace ostrel::app {

namespace {

namespace Modules = services::NativeModules;

constexpr double PayingSeconds = 1.5;
constexpr double SecondsBetweenLooks = 2;
constexpr double TimeoutSeconds = 3;
constexpr int HintChosen = -1;
constexpr int HintCancelled = 0;

void Nothing(const NativeArguments&) { }

} // namespace

StandIns::StandIns(NativeBridge& bridge, HttpClient& httpClient, Screen& screen, QUrl sandbox)
    : bridge(bridge)
    , httpClient(httpClient)
    , screen(screen)
    , sandbox(std::move(sandbox))
{
    InstallUpi();
    InstallGateway(Modules::Juspay, "getPaymentInstance", "initJusPayPayment", "Juspay");
    InstallGateway(Modules::Cashfree, "getInstance", "initCashFreePayment", "Cashfree");
    InstallLogin();
}

void StandIns::InstallUpi()
{
    const auto pay = [this](const NativeArguments& arguments) {
        // The player leaves for another application, and comes back.
        Schedule(0, [this] { screen.SetFocused(false); });
        Pay("UPI", arguments.value(1).Text(), [this](const QString&) { screen.SetFocused(true); });
    };
    const auto module = std::make_shared<NativeObject>(Modules::Upi);
    module->Define("initUpiPayment", Guard(pay));
    bridge.InstallSingleton("getInstance", module);
}

void StandIns::InstallGateway(const QString& className, const QString& getter, const QString& member,
                              const QString& gateway)
{
    const auto pay = [this, gateway](const NativeArguments& arguments) {
        const auto listener = arguments.value(1).As<NativeRef>();
        Pay(gateway, arguments.value(2).Text(), [listener](const QString& outcome) {
            const QString response = Json{{"outcome", outcome}}.Dump();
            if (outcome == "success" || outcome == "pending")
                listener->Call("onPaymentSuccess", {response});
            else
                listener->Call("onPaymentFailure", {outcome, QString("The payment was not made"), response});
        });
    };
    const auto module = std::make_shared<NativeObject>(className);
    module->Define(member, Guard(pay));
    bridge.InstallSingleton(getter, module);
}

void StandIns::InstallLogin()
{
    const auto showHint = [this](const NativeArguments& arguments) {
        Ask("number-hint", Json::Object(), [listener = arguments.value(0).As<NativeRef>()](const Json& answer) {
            const QString number = answer["number"].AsText();
            listener->Call("onResult", {number, number.isEmpty() ? HintCancelled : HintChosen});
        });
    };
    const auto listen = [this](bool isOn, const NativeArguments&) {
        isListening = isOn;
        LookForMessage();
    };
    const auto module = std::make_shared<NativeObject>(Modules::Login);
    module->Define("setActivity", Nothing);
    module->Define("GetAppSignatures", Nothing);
    module->Define("RequestMobileNoHint", Guard(showHint));
    module->Define("StartListening", Guard(std::bind_front(listen, true)));
    module->Define("StopListening", Guard(std::bind_front(listen, false)));
    bridge.InstallSingleton("getInstance", module);
    bridge.Install(Modules::LoginConstants)->DefineField("enableLog", false);
}

void StandIns::Pay(const QString& module, const QString& session, std::function<void(const QString&)> ended)
{
    Schedule(PayingSeconds, [=, this] {
        Ask("pay", {{"module", module}, {"session", session}},
            [ended](const Json& answer) { ended(answer["outcome"].AsText("failed")); });
    });
}

void StandIns::LookForMessage()
{
    nextLook.Stop();
    if (!isListening)
        return;
    const auto deliver = [this](const Json& answer) {
        if (isListening && answer["text"].IsText())
            bridge.SendMessage(Modules::OtpReceiver, "OnOtpReceiveSuccess", answer["text"].AsText());
        LookForMessage();
    };
    nextLook = Schedule(SecondsBetweenLooks, [=, this] { Ask("next-message", Json::Object(), deliver); });
}

void StandIns::Ask(const QString& route, const Json& body, Answered answered)
{
    const HttpRequest request{
        .url = sandbox.resolved("/standins/" + route).toString(),
        .method = "POST",
        .headers = {{"Content-Type", "application/json"}},
        .body = body.Dump().toUtf8(),
        .timeout = TimeoutSeconds,
    };
    const auto read = [answered = std::move(answered)](const HttpResponse& response) {
        answered(response.IsOk() ? Json::TryParse(response.Text()).value_or(Json()) : Json());
    };
    httpClient.Send(request, Guard(read));
}

} // namespace ostrel::app
