#pragma once

#include "core/backend/MVK_BackendRequestVo.h"
#include "core/backend/MVK_MetaVo.h"

namespace ostrel {

enum class MVK_GameHistoryType {
    Ludo,
    Tresko,
    Callbreak,
    ZizeDureVuzavorive,
    SnakesAndLadders,
    Rummy,
    Jinsor,
    HandCricket
};

/// The game's segment in the path of its history: "snakesandladders".
QString WireName(MVK_GameHistoryType type);

struct MVK_GameHistoryRequestVo : MVK_BackendRequestVo {
    MVK_GameHistoryType gameHistoryType = MVK_GameHistoryType::Ludo;
    MVK_MetaVo metaVo;
};

/// Each game reads its own rows, with `FromJsonValue`.
struct MVK_GameHistoryResponseVo : HistoryPage<Json> { };

} // namespace ostrel
