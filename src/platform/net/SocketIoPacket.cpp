/*
 * Turns packets into the text that follows the Engine.IO message type, and reads such text back,
 * refusing what the client could not use.
 */
#include "platform/net/SocketIoPacket.h"

namespace ostrel {

QString SocketIoPacket::Encode() const
{
    // The default namespace is left out: an event in /socket gives `2/socket,["note",2]`, the same
    // one in / gives `2["note",2]`.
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
        // Without a comma the whole rest is the namespace, and the text after it is empty.
        const QStringView space = text.left(text.indexOf(u','));
        // The same one or two come with every packet.
        static thread_local QString last;
        if (QStringView(last) != space)
            last = space.toString();
        packet.space = last;
        text = text.mid(space.size() + 1);
    }
    // Skips an acknowledgement id, such as the 17 in `2/socket,17["last"]`.
    while (!text.isEmpty() && text.front().isDigit())
        text = text.mid(1);

    if (!text.isEmpty()) {
        QList<QStringView> items;
        items.reserve(4);
        try {
            packet.payload = Json::Parse(text, &items);
        } catch (const JsonError&) {
            return std::nullopt;
        }
        // items[0] is the event's name. The argument is copied, since the view points into the
        // received text.
        if (items.size() > 1)
            packet.argumentText = items[1].toString();
    }
    if (packet.type == Type::Event && !packet.payload.At(0).IsText())
        return std::nullopt;
    return packet;
}

} // namespace ostrel
