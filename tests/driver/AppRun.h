#pragma once

#include "app/Application.h"
#include "driver/Lockstep.h"

namespace ostrel::test {

/// One run of the application, frame by frame and in step with the sandbox. It draws only for screenshots.
class AppRun : QObject {
public:
    static constexpr int FrameRate = 60;
    /// Just before the clock steps: where the driver's work in a frame ends and the application's begins.
    static inline Signal<> Stepping;

    /// `clockError` is the seconds by which the device's clock is ahead of the sandbox's.
    AppRun(Lockstep& lockstep, app::Application::Options options, double clockError);
    ~AppRun() override;

    void Start();
    void Frame();
    /// Brings the network and the layouts up to date, without any time passing.
    void CatchUp();
    void Quit() { application->Quit(); }
    Injector& Services();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    Lockstep& lockstep;
    std::optional<app::Application> application;
};

} // namespace ostrel::test
