#include "core/socket/MVK_SocketVo.h"

#include "core/build/MVK_Constants.h"

namespace ostrel {
namespace {

/// The payload that was parsed last, and the text it was read from or written to. Each listener of an event reads
/// the same text, so keying by the text's own buffer costs nothing and cannot match another text.
struct Parsed {
    QString text;
    Json payload;
};

thread_local Parsed lastParsed;

} // namespace

MVK_SocketVo::MVK_SocketVo(const QString& socketID, const QString& rawData)
    : socketID(socketID)
    , rawData(rawData)
{
}

MVK_SocketVo MVK_SocketVo::Received(const QString& socketID, const Json& payload, const QString& text)
{
    MVK_SocketVo event(socketID, text.isEmpty() || text.contains(u'\\') ? payload.Dump() : text);
    lastParsed = {event.rawData, payload};
    return event;
}

Json MVK_SocketVo::Payload() const
{
    if (rawData.isEmpty() || !rawData.isSharedWith(lastParsed.text))
        lastParsed = {rawData, Json::Parse(rawData)};
    return lastParsed.payload;
}

QString MVK_SocketVo::ToJson() const
{
    return typeid(*this) == typeid(MVK_SocketVo) ? rawData : ostrel::ToJson(*this);
}

bool MVK_SocketVo::IsZidureZizuv() const
{
    return socketID == MVK_GameIDs::OSTREL_GAMES;
}

bool MVK_SocketVo::IsLudo() const
{
    return socketID == MVK_GameIDs::LUDO;
}

bool MVK_SocketVo::IsTresko() const
{
    return socketID == MVK_GameIDs::TRESKO;
}

bool MVK_SocketVo::IsCallbreak() const
{
    return socketID == MVK_GameIDs::CALLBREAK;
}

bool MVK_SocketVo::IsSnakesAndLadders() const
{
    return socketID == MVK_GameIDs::SNAKES_AND_LADDERS;
}

bool MVK_SocketVo::IsVidoVero() const
{
    return socketID == MVK_GameIDs::MEGA_LUDO;
}

bool MVK_SocketVo::IsRummy() const
{
    return socketID == MVK_GameIDs::RUMMY;
}

bool MVK_SocketVo::IsJinsor() const
{
    return socketID == MVK_GameIDs::JINSOR;
}

bool MVK_SocketVo::IsHandCricket() const
{
    return socketID == MVK_GameIDs::HAND_CRICKET;
}

} // namespace ostrel
