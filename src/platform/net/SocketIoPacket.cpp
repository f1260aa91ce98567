#include "platform/net/SocketIoPacket.h"

namespace ostrel {

QString SocketIoPacket::Encode() const
{
    QString text = QString::number(static_cast<int>(type));
    if (space != u"/")
        text += space + u',';
    return payload.IsNull() ? text : text + payload.Dump();
}

std::optional<SocketIoPacket> SocketIoPacket::Decode(QStringView text)
{
    if (text.isEmpty() || !QStringView(u"0124").contains(text.front()))
        return std::nullopt;
    SocketIoPacket packet{.type = static_cast<Type>(text.front().digitValue())};
    text = text.mid(1);

    if (text.startsWith(u'/')) {
        const QStringView space = text.left(text.indexOf(u','));
        packet.space = space.toString();
        text = text.mid(space.size() + 1);
    }
    while (!text.isEmpty() && text.front().isDigit())
        text = text.mid(1);

    if (!text.isEmpty()) {
        try {
            packet.payload = Json::ParseUtf8(text.toUtf8());
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }
    if (packet.type == Type::Event && !packet.payload.At(0).IsText())
        return std::nullopt;
    return packet;
}

} // namespace ostrel
