/*
 * Carries chat between signals and the injected table: the send commands parse a request and pass
 * it to `SendOwnChat`, and the deliver commands parse a response, log it and hand it on to the
 * sender's seat.
 */
#include "games/common/chat/ChatCommands.h"

#include "core/services/MVK_ILocalizationService.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "core/socket/MVK_ISocketConnection.h"
#include "games/common/chat/QuickMessages.h"

namespace ostrel::games {

using MVK_SignalDataParser::Parse;

void SendMessageCommand::Execute()
{
    MVK_Debug::Log("Send Message Reqest MVK_Command");
    const auto request = Parse<ChatMessageRequestVo>(data, 0);
    // The request's own sender is what gets checked, so a request with an empty one is logged and
    // not sent.
    SendOwnChat(*chatTable, MVK_ChatEvents::SendMessage, request, request.sender);
}

void SendEmojiCommand::Execute()
{
    MVK_Debug::Log("Send Emoji Reqest MVK_Command");
    const auto request = Parse<ChatEmojiRequestVo>(data, 0);
    SendOwnChat(*chatTable, MVK_ChatEvents::SendEmoji, request, request.sender);
}

void DeliverMessageCommand::Execute()
{
    auto delivery = Parse<MVK_MessageResponseVo>(data, 0);
    MVK_Debug::Log("Delivered Message Response MVK_Command");
    MVK_Debug::Log(ToJson(delivery));
    // Translated here because `DeliverMessage` puts the text on the seat as it stands.
    delivery.message = QuickMessageText(*localizationService, delivery.message);
    DeliverMessage(*chatTable, delivery);
}

void DeliverEmojiCommand::Execute()
{
    const auto delivery = Parse<MVK_EmojiResponseVo>(data, 0);
    MVK_Debug::Log("Delivered Emoji Response MVK_Command");
    MVK_Debug::Log(ToJson(delivery));
    DeliverEmoji(*chatTable, delivery);
}

} // namespace ostrel::games
