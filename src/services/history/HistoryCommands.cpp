#include "services/history/HistoryCommands.h"

#include "core/build/MVK_Constants.h"
#include "core/history/GameHistoryRecords.h"
#include "core/history/LeaderboardRecords.h"
#include "core/history/ReferralRecords.h"
#include "core/history/TransactionHistoryRecords.h"
#include "core/signals/MVK_AppSignals.h"
#include "core/signals/MVK_SignalDataParser.h"
#include "platform/net/Address.h"

namespace ostrel::services {

using MVK_SignalDataParser::Parse;

namespace {

QString EndpointOf(MVK_TransactionHistoryType type)
{
    switch (type) {
    case MVK_TransactionHistoryType::Withdrawals:
        return MVK_RequestEndpoints::WITHDRAW_HISTORY;
    case MVK_TransactionHistoryType::Deposits:
        return MVK_RequestEndpoints::DEPOSIT_HISTORY;
    case MVK_TransactionHistoryType::Bonus:
        return MVK_RequestEndpoints::BONUS_HISTORY;
    case MVK_TransactionHistoryType::Refund:
        return MVK_RequestEndpoints::REFUND_HISTORY;
    }
    throw std::invalid_argument("There is no such transaction history");
}

} // namespace

void PageCommand::OnSuccess(const MVK_BackendResponseVo& response)
{
    if (!isReadable(response))
        return OnUnreadableAnswer();
    deliver(response);
    MVK_BackendCommand::OnSuccess(response);
}

void MVK_GetGameHistoryCommand::Execute()
{
    MVK_BackendCommand::Execute();
    const auto request = Parse<MVK_GameHistoryRequestVo>(data, 0);
    const QString endpoint = FormatAddress(MVK_RequestEndpoints::GAME_HISTORY, WireName(request.gameHistoryType),
                                           request.metaVo.skip, request.metaVo.limit);
    FetchPage<MVK_GameHistoryResponseVo>(Parse<QString>(data, 1), endpoint, appSignals->SetGameHistory,
                                         request.gameHistoryType);
}

void MVK_GetTransactionHistoryCommand::Execute()
{
    MVK_BackendCommand::Execute();
    const auto request = Parse<MVK_TransactionHistoryRequestVo>(data, 0);
    const auto type = request.transactionHistoryType;
    const QString endpoint = FormatAddress(EndpointOf(type), request.metaVo.skip, request.metaVo.limit);
    FetchPage<MVK_TransactionHistoryResponseVo>(MVK_PopupNames::TRANSACTION_HISTORY_POPUP, endpoint,
                                                appSignals->SetTransactionHistory, type);
}

void MVK_GetLeaderboardCommand::Execute()
{
    MVK_BackendCommand::Execute();
    const auto request = Parse<MVK_LeaderboardRequestVo>(data, 0);
    const QString allGames = MVK_GameIDs::OSTREL_GAMES.toLower();
    const QString endpoint =
        FormatAddress(MVK_RequestEndpoints::LEADERBOARD, allGames, WireName(request.leaderboardType),
                      request.metaVo.skip, request.metaVo.limit);
    FetchPage<MVK_LeaderboardResponseVo>(MVK_PopupNames::LEADERBOARD_POPUP, endpoint, appSignals->SetLeaderboardData,
                                         request.leaderboardType);
}

void MVK_GetReferralHistoryCommand::Execute()
{
    MVK_BackendCommand::Execute();
    const auto metaVo = Parse<MVK_ReferralHistoryRequestVo>(data, 0).metaVo;
    const QString endpoint = FormatAddress(MVK_RequestEndpoints::REFERRAL_HISTORY, metaVo.skip, metaVo.limit);
    FetchPage<MVK_ReferralHistoryResponseVo>(MVK_PopupNames::REFERRAL_HISTORY_POPUP, endpoint,
                                             appSignals->SetReferralHistory);
}

void MVK_GetReferralLeaderboardCommand::Execute()
{
    MVK_BackendCommand::Execute();
    const auto request = Parse<MVK_ReferralLeaderboardRequestVo>(data, 0);
    const auto period = request.leaderboardType;
    const QString endpoint = FormatAddress(MVK_RequestEndpoints::REFERRALLEADERBOARD, WireName(period),
                                           request.metaVo.skip, request.metaVo.limit);
    FetchPage<MVK_ReferralLeaderboardResponseVo>(MVK_PopupNames::REFERRAL_LEADERBOARD_POPUP, endpoint,
                                                 appSignals->SetReferralLeaderboardData, period);
}

} // namespace ostrel::services
