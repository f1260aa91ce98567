/*
 * Estimates a download's full size from the part received.
 */
#include "core/services/MVK_IDownloadService.h"

#include "platform/text/Format.h"

namespace ostrel {

QString MVK_DownloadProgressVo::TotalSize() const
{
    if (currentProgress <= 0 || downloadedSize <= 0)
        return "00.00";
    // 12.5 megabytes at 25 percent give 12.5 / 25 * 100 = 50.
    return ToText(downloadedSize / currentProgress * 100, "N2");
}

} // namespace ostrel
