#pragma once

#include "core/views/MVK_EventMediator.h"
#include "games/common/tablekit/dialog/DialogBubble.h"

namespace ostrel::rummy {

class MYO_GameSignals;

/// What the player is told of the own state: a drop and its cost, a wrong declaration, a wait for the next round.
class MYO_PlayerDialogView : public games::DialogBubble {
    Q_OBJECT
    QML_ELEMENT

public:
    using DialogBubble::DialogBubble;
};

class MYO_PlayerDialogMediator : public MVK_EventMediator {
public:
    ViewOf<MYO_PlayerDialogView> view{this};

protected:
    void OnRegister() override;

private:
    Inject<MYO_GameSignals> gameSignals{this};
};

/// One line for the whole table: bonus time in use, a reshuffled deck, a declaration, with the Declare button for
/// those who must still finish.
class MYO_TableDialogView : public games::DialogBubble {
    Q_OBJECT
    QML_ELEMENT

public:
    using DialogBubble::DialogBubble;

protected:
    void OnCreate() override;
};

class MYO_TableDialogMediator : public MVK_EventMediator {
public:
    ViewOf<MYO_TableDialogView> view{this};

protected:
    void OnRegister() override;

private:
    Inject<MYO_GameSignals> gameSignals{this};
};

} // namespace ostrel::rummy
