/*
 * Declares the preferences service, which joins an encrypting service and a preference file behind
 * one interface.
 */
#pragma once

#include "core/preferences/MVK_IPreferencesService.h"
#include "platform/injection/Inject.h"

namespace ostrel {

class MVK_ICryptographyService;
class PreferenceFile;

class MVK_PreferencesService : public MVK_IPreferencesService, public Service {
public:
    // The defaults of the interface are not repeated in these overrides, so a call through this
    // class itself has to pass each argument.
    QString GetString(const QString& key, const QString& defaultValue) override;
    void SetString(const QString& key, const QString& value) override;
    int GetInt(const QString& key, int defaultValue) override;
    void SetInt(const QString& key, int value) override;
    bool HasKey(const QString& key) override;
    void DeleteKey(const QString& key) override;

private:
    Inject<MVK_ICryptographyService> cryptographyService{this};
    Inject<PreferenceFile> file{this};
};

} // namespace ostrel
