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

    virtual void Fields(JsonFields&) { }

    void SetData(const QString& json) { rawData = json; }
    const QString& GetSocketID() const { return socketID; }

    /// A record's fields as JSON; for a plain envelope, `rawData` as it is.
    QString ToJson() const;

    /// The payload read as a record or a list. Throws `JsonError`, which stops at the listener that asked.
    template <class T>
    T GetData() const
    {
        return FromJson<T>(rawData);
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
};

} // namespace ostrel
