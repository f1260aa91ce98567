#pragma once

#include "core/views/MVK_EventView.h"
#include "ui/buttons/Button.h"
#include "ui/choices/Toggle.h"
#include "ui/text/Label.h"

namespace ostrel::games {

/// The settings that open over a match: sound and vibration, which it keeps itself, and the dark look for a game that
/// has one, which it only reports. It also keeps the label that judges the connection by its round trip.
class MatchSettingsView : public MVK_EventView {
    Q_OBJECT
    QML_NAMED_ELEMENT(MatchSettingsBase)
    SCENE_REF(QQuickItem, settingsPanel)
    SCENE_LIST(ostrel::Button, settingsCloseButtons)
    SCENE_REF(ostrel::Toggle, soundToggle)
    SCENE_REF(ostrel::Toggle, vibrationToggle)
    SCENE_OPTIONAL(ostrel::Toggle, modeToggle)
    SCENE_OPTIONAL(ostrel::Label, pingText)
    /// Clicks once a switch has turned: silent when sound has just gone off.
    SCENE_VALUE(bool, clicksAfterSwitch, false)
    /// The colour of the label until the first round trip is known.
    Q_PROPERTY(QColor pingColor MEMBER pingColor NOTIFY pingColorChanged)

public:
    /// True for the dark look.
    Signal<bool> ModeChanged;

    using MVK_EventView::MVK_EventView;

    void Open() { settingsPanel->setVisible(true); }
    void Close() { settingsPanel->setVisible(false); }
    /// Without a report.
    void ShowMode(bool isDarkMode);
    void SetPingColor(const QColor& color);

Q_SIGNALS:
    void pingColorChanged();

protected:
    void OnCreate() override;

private:
    void OnPingDetection(bool isConnected, int pingValue);

    QColor pingColor = Qt::white;
};

} // namespace ostrel::games
