#include "games/common/events/ReadyCommand.h"

#include "core/socket/MVK_ISocketConnection.h"
#include "core/socket/ReadEvent.h"

namespace ostrel::games {

namespace {

const QString Request = "readyToStart";
const QString Acknowledgement = "readyToStartAck";
constexpr int Repeats = 3;
constexpr double RepeatInterval = 3;

} // namespace

void ReadyCommand::SendReady(MVK_ISocketConnection& gameConnection, std::shared_ptr<const TableIdVo> readyRequest)
{
    MVK_Debug::Log("Send Ready Command");
    Retain();
    if (!readyRequest || readyRequest->tableId.isEmpty()) {
        MVK_Debug::LogError("<SendReadyCommand => gamePlayModel tabel Id is null>");
        Fail();
        return;
    }
    connection = &gameConnection;
    request = std::move(readyRequest);
    connection->AddListener(Acknowledgement, this, &ReadyCommand::ReadyToStartAck);
    StartRoutine(SendReadyToStart());
}

Routine ReadyCommand::SendReadyToStart()
{
    MVK_Debug::Log("Ready to start command called");
    connection->Send(Request, *request);
    for (int attempt = 1; attempt <= Repeats; ++attempt) {
        co_await RealSeconds(RepeatInterval);
        LogError("SendReadyToStart", "Ready to start not acknowledged for tableId ={0}, attempt number is {1}",
                 request->tableId, attempt);
        connection->Send(Request, *request);
    }
    End();
}

void ReadyCommand::ReadyToStartAck(const MVK_SocketVo& event)
{
    const auto answer = ReadEvent<TableIdVo>(event);
    if (!answer || answer->tableId != request->tableId)
        return;
    MVK_Debug::Log("ReadyToStartAck  received");
    End();
}

void ReadyCommand::End()
{
    connection->RemoveListener(Acknowledgement, this);
    StopAllRoutines();
    Release();
}

} // namespace ostrel::games
