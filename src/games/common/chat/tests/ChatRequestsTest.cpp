/*
 * Checks the JSON that the chat requests turn into: the keys come in a fixed order, and clearing
 * namesTable leaves the tableId key out altogether, for a text message and for an emoji.
 */
#include "games/common/chat/ChatTable.h"
#include "platform/json/JsonFields.h"

#include <gmock/gmock.h>

namespace ostrel::games {
namespace {

TEST(ChatRequests, NameTheTableUnlessTheGameSaysTheyCarryNone)
{
    ChatMessageRequestVo message;
    message.sender = "p1";
    message.message = "2";
    message.tableId = "t9";
    EXPECT_EQ(ToJson(message), R"({"sender":"p1","message":"2","tableId":"t9"})");
    message.namesTable = false;
    EXPECT_EQ(ToJson(message), R"({"sender":"p1","message":"2"})");

    ChatEmojiRequestVo emoji;
    emoji.sender = "p1";
    emoji.emojiIndex = 14;
    emoji.namesTable = false;
    EXPECT_EQ(ToJson(emoji), R"({"sender":"p1","emojiIndex":14})");
}

} // namespace
} // namespace ostrel::games
