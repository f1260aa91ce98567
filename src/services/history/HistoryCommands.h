#pragma once

#include "core/commands/MVK_BackendCommand.h"

namespace ostrel::services {

/// Fetches one page of a list for the popup that asked. The page is passed on unread, and paging is the popup's work.
class PageCommand : public MVK_RetryOrCancelCommand {
protected:
    /// Answers on `signal`, with the kind of list in front of the page where the signal has one.
    template <class AnswerSignal, class... Kind>
    void FetchPage(const QString& panelName, const QString& endpoint, AnswerSignal& signal, Kind... kind)
    {
        PanelName = panelName;
        deliver = [&signal, kind...](const MVK_BackendResponseVo& page) { signal.Dispatch(kind..., page); };
        SendGet(endpoint);
    }

private:
    void OnSuccess(const MVK_BackendResponseVo& response) final;

    std::function<void(const MVK_BackendResponseVo&)> deliver;
};

class MVK_GetGameHistoryCommand : public PageCommand {
public:
    void Execute() override;
};

class MVK_GetTransactionHistoryCommand : public PageCommand {
public:
    void Execute() override;
};

class MVK_GetLeaderboardCommand : public PageCommand {
public:
    void Execute() override;
};

class MVK_GetReferralHistoryCommand : public PageCommand {
public:
    void Execute() override;
};

class MVK_GetReferralLeaderboardCommand : public PageCommand {
public:
    void Execute() override;
};

} // namespace ostrel::services
