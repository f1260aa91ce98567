#pragma once

#include "core/backend/MVK_MetaVo.h"
#include "platform/json/JsonFields.h"

#include <QUrl>

namespace ostrel::jinsor {

/// A player of a past round, with the seed that went into it.
struct JNS_RoundHistoryCellPlayerVo {
    std::optional<int> avatar;
    QString _id;
    QString userId;
    QString username;
    QString playerSeed;

    QUrl GetAvatarSprite() const;
    QString GetName() const;
    void Fields(JsonFields& f);
};

/// One round of the round history.
struct JNS_RoundHistoryCellVo {
    QString roundNo;
    QString crashValue; ///< Empty or 0 while the round has not crashed.
    QString serverSeed;
    QDateTime createdAt;
    /// The server may send nulls among them, which `RemoveNullData` takes out.
    QList<std::optional<JNS_RoundHistoryCellPlayerVo>> players;

    float CrashValue() const;
    void Fields(JsonFields& f);
};

/// The answer of the round history, newest first.
struct JNS_RoundHistoryResponseVo : MVK_BackendResponseVo {
    QList<JNS_RoundHistoryCellVo> history;
    MVK_MetaVo meta;
    bool isLoaded = false;

    static void RemoveNullData(QList<JNS_RoundHistoryCellVo>& list);
    void AddData(JNS_RoundHistoryResponseVo other);
    void Fields(JsonFields& f) override { f("history", history)("meta", meta); }
};

/// One Jinsor entry of the game history.
struct JNS_GameHistoryCellVo {
    int roundNo = 0;
    float betAmount = 0;
    float cashoutAmount = 0;
    float multiplierValue = 0;
    float crashValue = 0;
    QDateTime createdAt;

    void Fields(JsonFields& f);
};

} // namespace ostrel::jinsor
