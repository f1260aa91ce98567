#pragma once

#include "core/services/MVK_IReviewService.h"
#include "services/native/DeviceService.h"

namespace ostrel::services {

class MVK_ReviewService : public MVK_IReviewService, public DeviceService {
public:
    void Initialize() override { }
    void Review(bool isForcedReview, const QString& reviewUrl) override;

private:
    void CheckForReview(const QString& requestCode);
};

} // namespace ostrel::services
