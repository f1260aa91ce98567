#pragma once

#include <QString>

namespace ostrel {

/// The device's preferences: texts are stored encrypted, integers plain.
class MVK_IPreferencesService {
public:
    virtual ~MVK_IPreferencesService() = default;

    virtual QString GetString(const QString& key, const QString& defaultValue = {}) = 0;
    /// Stores nothing when the value cannot be encrypted.
    virtual void SetString(const QString& key, const QString& value) = 0;
    virtual int GetInt(const QString& key, int defaultValue = 0) = 0;
    virtual void SetInt(const QString& key, int value) = 0;
    virtual bool HasKey(const QString& key) = 0;
    virtual void DeleteKey(const QString& key) = 0;
};

} // namespace ostrel
