#pragma once

#include "core/commands/MVK_BackendCommand.h"

namespace ostrel::services {

/// Fetches one page of a list for the popup that asked. Paging is the popup's work; only a readable `Page` reaches it.
class PageCommand : public MVK_RetryOrCancelCommand {
protected:
    /// Answers on `signal`, with the kind of list in front of the page where the signal has one.
    template <class Page, class AnswerSignal, class... Kind>
    void FetchPage(const QString& panelName, const QString& endpoint, AnswerSignal& signal, Kind... kind)
    {
        PanelName = panelName;
        isReadable = [](const MVK_BackendResponseVo& page) { return page.GetData<Page>().has_value(); };
        deliver = [&signal, kind...](const MVK_BackendResponseVo& page) { signal.Dispatch(kind..., page); };
        SendGet(endpoint);
    }

private:
    void OnSuccess(const MVK_BackendResponseVo& response) final;

    std::function<bool(const MVK_BackendResponseVo&)> isReadable;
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
