#pragma once

#include <QString>

namespace ostrel {

class MVK_IReviewService {
public:
    virtual ~MVK_IReviewService() = default;

    virtual void Initialize() = 0;
    /// A forced review opens the link; any other goes through the store's review flow.
    virtual void Review(bool isForcedReview, const QString& reviewUrl) = 0;
};

} // namespace ostrel
