/*
 * Stores an arriving conversion rate and switches between the loader, the content and the retry
 * text.
 */
#include "account/deposit/OSG_RateCover.h"

namespace ostrel::account {

bool OSG_RateCover::SetConversionRate(const std::optional<MVK_BackendResponseVo>& response)
{
    const auto rate = response ? response->GetData<MVK_ConversionRateResponseVo>() : std::nullopt;
    // Without a readable rate the former one stays stored, though the content is hidden.
    if (rate)
        ConversionRateResponseVo = *rate;
    loaderObject->setVisible(false);
    tryAgainTextObject->setVisible(!rate);
    contentObject->setVisible(rate.has_value());
    return rate.has_value();
}

} // namespace ostrel::account
