#pragma once

#include "platform/json/JsonFields.h"

namespace ostrel {

/// The envelope of one socket event, and the base of every socket record. Its two members never appear in JSON.
struct MVK_SocketVo {
    /// The connection that the event came from.
    QString socketID;
    /// The event's payload as JSON text.
    QString rawData;

    MVK_SocketVo() = default;
    explicit MVK_SocketVo(const QString& socketID, const QString& rawData = {});
    virtual ~MVK_SocketVo() = default;
    /// A received event. Its listeners read the payload as it was parsed. `rawData` is the payload's text as it came,
    /// unless that is not given or holds an escape, whose secrets only show once it is written out again.
    static MVK_SocketVo Received(const QString& socketID, const Json& payload, const QString& text = {});

    virtual void Fields(JsonFields&) { }

    void SetData(const QString& json) { rawData = json; }
    const QString& GetSocketID() const { return socketID; }

    /// A record's fields as JSON; for a plain envelope, `rawData` as it is.
    QString ToJson() const;

    /// The payload read as a record or a list. Throws `JsonError`, which stops at the listener that asked.
    template <class T>
    T GetData() const
    {
        return FromJsonValue<T>(Payload());
    }

    bool IsZidureZizuv() const;
    bool IsLudo() const;
    bool IsTresko() const;
    bool IsCallbreak() const;
    bool IsSnakesAndLadders() const;
    /// The mega tournament.
    bool IsVidoVero() const;
    bool IsRummy() const;
    bool IsJinsor() const;
    bool IsHandCricket() const;

private:
    /// `rawData` as JSON, parsed once for all the listeners of an event.
    Json Payload() const;
};

} // namespace ostrel
