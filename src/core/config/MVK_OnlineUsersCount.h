#pragma once

#include "platform/json/Json.h"

namespace ostrel {

class JsonFields;

/// What is added to the counts of players online before they are shown.
struct MVK_OnlineUsersCount {
    bool isUserCountEnabled = false;
    int totalUserCountOffset = 0; ///< Also switches the offsets of the tables on.
    int tableUserCountVariance = 0;
    Json tableUserCountOffsets; ///< An object from table type to offset, or a text that holds one.

    void Initialize();
    /// The table type's offset with its variation, which is drawn anew on every call.
    int GetTableUserCountOffset(const QString& tableTypeId) const;

    void Fields(JsonFields& f);

private:
    Json ParseTables() const;

    Json tables;
};

} // namespace ostrel
