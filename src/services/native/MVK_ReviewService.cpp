#include "services/native/MVK_ReviewService.h"

#include "core/logging/MVK_Debug.h"
#include "platform/device/OutsideServices.h"

namespace ostrel::services {

void MVK_ReviewService::Review(bool isForcedReview, const QString& reviewUrl)
{
    const auto& store = device->Outside().store;
    if (isForcedReview || !store)
        device->OpenUrl(reviewUrl);
    else
        Attempt("Review", [&] { store->RequestReviewFlow(Guard(&MVK_ReviewService::CheckForReview)); });
}

void MVK_ReviewService::CheckForReview(const QString& requestCode)
{
    if (requestCode != StoreClient::NoError)
        return;
    const auto ended = [](const QString& code) { MVK_Debug::Log("<MVK_ReviewService/CheckForReview> " + code); };
    Attempt("CheckForReview", [&] { device->Outside().store->LaunchReviewFlow(ended); });
}

} // namespace ostrel::services
