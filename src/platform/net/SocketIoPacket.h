#pragma once

#include "platform/json/Json.h"

namespace ostrel {

/// One packet of the Socket.IO protocol, revision 5: `<type>[<namespace>,][<acknowledgement id>][<JSON>]`.
struct SocketIoPacket {
    enum class Type { Connect = 0, Disconnect = 1, Event = 2, ConnectError = 4 };

    Type type = Type::Event;
    QString space = QStringLiteral("/");
    Json payload;
    /// Of a received event, its first argument as the server wrote it.
    QString argumentText;

    QString Encode() const;
    /// Nothing for a malformed packet, or one of a kind that we never ask for (acknowledgements, binary data).
    static std::optional<SocketIoPacket> Decode(QStringView text);
};

} // namespace ostrel
