#pragma once

#include "platform/json/JsonFields.h"

namespace ostrel::games {

/// A pawn that may move in this turn, and the held dice that can move it.
struct MovablePawn {
    QString pawn;
    QList<int> dices;

    void Fields(JsonFields& f) { f("pawn", pawn)("dices", dices); }
};

/// One pawn of a move answer: where it goes, and the die that it spends.
struct PawnMove {
    QString pawn;
    QString position;
    int usedDice = 0;
};

} // namespace ostrel::games
