/*
 * Removes unwanted words from player names; Initialize comes before the first CheckForProfanity
 * and can be called again to take up a changed download.
 */
#pragma once

#include "core/services/MVK_IProfanityService.h"
#include "platform/injection/Inject.h"

#include <QStringList>

namespace ostrel {
class DataFolder;
class JsonFields;
} // namespace ostrel

namespace ostrel::services {

struct MVK_ProfanityVo {
    QStringList badWords;

    void Fields(JsonFields& f);
};

class MVK_ProfanityService : public MVK_IProfanityService, public Service {
public:
    void Initialize() override;
    // The result pairs the cleaned name with a flag that it was changed.
    Result CheckForProfanity(const QString& name) const override;

private:
    QStringList DownloadedWords() const;

    Inject<DataFolder> dataFolder{this};
    MVK_ProfanityVo profanityVo;
};

} // namespace ostrel::services
