#pragma once

#include "core/socket/MVK_SocketVo.h"

namespace ostrel::games {

/// A request that names only its table. No id is sent as the empty text, never as null.
struct TableIdVo : MVK_SocketVo {
    QString tableId = "";

    TableIdVo() = default;
    explicit TableIdVo(const QString& id)
        : tableId(id.isNull() ? "" : id)
    {
    }
    void Fields(JsonFields& f) override { f("tableId", tableId); }
};

} // namespace ostrel::games
