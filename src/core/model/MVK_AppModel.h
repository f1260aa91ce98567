/*
 * Completes the model's interface with the help of the injected build configuration and
 * preferences. The state itself sits in the interface's public fields; this class adds the setup
 * and the derived answers.
 */
#pragma once

#include "core/model/MVK_IAppModel.h"
#include "platform/injection/Inject.h"

namespace ostrel {

class MVK_IPreferencesService;

class MVK_AppModel : public MVK_IAppModel, public Service {
public:
    void PostConstruct() override;

    std::optional<MVK_Country> Country() const override;
    bool IsProActive() const override;
    bool IsConvertedToPro() const override;
    QString EmailContent() const override;
    QString LanguageTag() const override;
    QString GetUPIWithdrawLimit() const override;
    QString GetBankWithdrawLimit() const override;
    QString GetMaxWithdrawalsPerDayLimit() const override;
    QString GetMaxWithdrawalLimit() const override;
    // The default is repeated because C++ takes it from the static type through which the call is
    // made. It yields a null string, not merely an empty one.
    bool IsValidState(const QString& state = {}) const override;

private:
    Inject<MVK_BuildConfig> loadedBuildConfig{this};
    Inject<MVK_IPreferencesService> preferencesService{this};
};

} // namespace ostrel
