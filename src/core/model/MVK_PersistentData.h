#pragma once

#include "core/config/MVK_Features.h"

#include <QStringList>

namespace ostrel {

class JsonFields;
class MVK_IAppModel;
class MVK_IPreferencesService;

/// The settings and remembered choices that outlive a run.
struct MVK_PersistentData {
    bool isLandscape = false;
    bool isLanguageChosen = false;
    bool canAskForReview = true;
    bool isSoundOn = true;
    bool isVibrationOn = true;
    bool isInstallRegistered = false;
    /// -1 until a pawn is chosen.
    int selectedPawnId = -1;
    int reviewPopupAppearanceCount = 0;
    float musicVolume = 1;
    /// These three mirror the model as it was at the last `Save`.
    QString username = "Player";
    QString mobileNumber = "0000000000";
    MVK_Features features;

    /// The pending deposits, each as "<order id>,<local time>". A change is saved at once, since money depends on it.
    const QStringList& DepositOrderIds() const { return depositOrderIds; }
    void AddDepositOrder(const QString& entry);
    void RemoveDepositOrder(const QString& entry);

    /// Takes the stored record, if it can be read, and hands the last run's name, number and features to the model.
    /// Both arguments are kept for `Save`.
    void Load(MVK_IPreferencesService& preferences, MVK_IAppModel& appModel);
    /// Logs a failure, and then leaves the stored record as it was.
    void Save();

    void Fields(JsonFields& f);

private:
    QStringList depositOrderIds;
    MVK_IPreferencesService* preferences = nullptr;
    MVK_IAppModel* appModel = nullptr;
};

} // namespace ostrel
