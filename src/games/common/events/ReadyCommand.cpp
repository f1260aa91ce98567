/*
 * Sends the ready request and repeats it from a routine until the answer for the same table comes
 * or the repeats are used up. Both ways lead to `End`, which stops the listening and the routine
 * and releases the command.
 */
#include "games/common/events/ReadyCommand.h"

#include "core/socket/ReadEvent.h"
#include "games/common/connection/GameConnection.h"

namespace ostrel::games {

namespace {

const QString Request = "readyToStart";
const QString Acknowledgement = "readyToStartAck";
constexpr int Repeats = 3;
constexpr double RepeatInterval = 3;

} // namespace

void ReadyCommand::SendReady(GameConnection& gameConnection, std::shared_ptr<const TableIdVo> readyRequest)
{
    MVK_Debug::Log("Send Ready Command");
    Retain();
    if (!readyRequest || readyRequest->tableId.isEmpty()) {
        MVK_Debug::LogError("<SendReadyCommand => gamePlayModel tabel Id is null>");
        Fail();
        return;
    }
    readyConnection = &gameConnection;
    request = std::move(readyRequest);
    // Listens before the routine sends its first request, so that no answer can come unheard.
    readyConnection->Listen(Acknowledgement, this, &ReadyCommand::ReadyToStartAck);
    StartRoutine(SendReadyToStart());
}

Routine ReadyCommand::SendReadyToStart()
{
    MVK_Debug::Log("Ready to start command called");
    readyConnection->Send(Request, *request);
    // Requests go out at 0, 3, 6 and 9 seconds: the first above, the other three here.
    for (int attempt = 1; attempt <= Repeats; ++attempt) {
        co_await RealSeconds(RepeatInterval);
        LogError("SendReadyToStart", "Ready to start not acknowledged for tableId ={0}, attempt number is {1}",
                 request->tableId, attempt);
        readyConnection->Send(Request, *request);
    }
    End();
}

void ReadyCommand::ReadyToStartAck(const MVK_SocketVo& event)
{
    const auto answer = ReadEvent<TableIdVo>(event);
    // An unreadable answer or another table's leaves the repeats running.
    if (!answer || answer->tableId != request->tableId)
        return;
    MVK_Debug::Log("ReadyToStartAck  received");
    End();
}

void ReadyCommand::End()
{
    readyConnection->StopListening(Acknowledgement);
    StopAllRoutines();
    Release();
}

} // namespace ostrel::games
