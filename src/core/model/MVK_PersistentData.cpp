/*
 * Stores one record as JSON under a single preferences key and reads it back. Load must run before
 * Save, since it supplies both the store and the model that Save uses. Name, number and features
 * travel both ways: from the model into the record on Save, and from the record into the model on
 * Load.
 */
#include "core/model/MVK_PersistentData.h"

#include "core/build/MVK_Constants.h"
#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "core/preferences/MVK_IPreferencesService.h"
#include "platform/json/JsonFields.h"

namespace ostrel {

namespace {

// Parses into a record of its own, so a failure halfway leaves the caller's values untouched.
// Empty text counts as nothing stored.
std::optional<MVK_PersistentData> ReadRecord(const QString& json)
{
    if (json.isEmpty())
        return std::nullopt;
    try {
        return FromJson<MVK_PersistentData>(json);
    } catch (const JsonError& error) {
        MVK_Debug::LogErrorFormat("<MVK_PersistentData/Load> Exception: {0}", error.what());
        return std::nullopt;
    }
}

} // namespace

void MVK_PersistentData::AddDepositOrder(const QString& entry)
{
    depositOrderIds.append(entry);
    Save();
}

void MVK_PersistentData::RemoveDepositOrder(const QString& entry)
{
    // Removes all equal entries, and skips the write when there was none.
    if (depositOrderIds.removeAll(entry) > 0)
        Save();
}

void MVK_PersistentData::Load(MVK_IPreferencesService& store, MVK_IAppModel& model)
{
    const QString json = store.GetString(MVK_Constants::PERSISTENT_DATA_KEY);
    MVK_Debug::LogFormat("<MVK_PersistentData/Load> {0}", json);
    if (const std::optional<MVK_PersistentData> stored = ReadRecord(json)) {
        *this = *stored;
        model.Profile.username = username;
        model.Profile.mobileNumber.number = mobileNumber;
        model.AppConfig.features = features;
    }
    // Set after the assignment above, which also copies the parsed record's null pointers over
    // these two. They are set without a stored record too, so that a first run can save.
    preferences = &store;
    appModel = &model;
}

void MVK_PersistentData::Save()
{
    try {
        // Caught below like other failures, so a Save before Load logs an error and stores
        // nothing.
        if (!preferences)
            throw std::logic_error("The record was never loaded");
        username = appModel->Profile.username;
        mobileNumber = appModel->Profile.mobileNumber.number;
        features = appModel->AppConfig.features;

        const QString json = ToJson(*this);
        MVK_Debug::LogFormat("<MVK_PersistentData/Save> {0}", json);
        preferences->SetString(MVK_Constants::PERSISTENT_DATA_KEY, json);
    } catch (const std::exception& error) {
        MVK_Debug::LogErrorFormat("<MVK_PersistentData/Save> Exception: {0}", error.what());
    }
}

void MVK_PersistentData::Fields(JsonFields& f)
{
    // These names are the keys of the stored JSON, so renaming one loses the value saved under the
    // old name.
    f("isLandscape", isLandscape)("isLanguageChosen", isLanguageChosen)("canAskForReview", canAskForReview);
    f("isSoundOn", isSoundOn)("isVibrationOn", isVibrationOn)("isInstallRegistered", isInstallRegistered);
    f("selectedPawnId", selectedPawnId)("reviewPopupAppearanceCount", reviewPopupAppearanceCount);
    f("musicVolume", musicVolume)("username", username)("mobileNumber", mobileNumber);
    f("depositOrderIds", depositOrderIds)("features", features);
}

} // namespace ostrel
