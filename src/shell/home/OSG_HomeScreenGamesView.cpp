/*
 * Builds the tiles of the home screen in two groups, popular and other, from the games configured
 * for the player's country. A group without games hides its header, and the notice for no games
 * shows only when both are empty.
 */
#include "shell/home/OSG_HomeScreenGamesView.h"

#include "core/logging/MVK_Debug.h"
#include "core/model/MVK_IAppModel.h"
#include "platform/scene/Stage.h"
#include "shell/home/OSG_HomeGameCellView.h"

namespace ostrel::shell {

void OSG_HomeScreenGamesView::SetData()
{
    QList<MVK_Game> popular;
    QList<MVK_Game> other;
    if (const auto country = appModel->Country()) {
        popular = appModel->AppConfig.GetGamesByCountryAndCategory(country->countryCode, "popular");
        other = appModel->AppConfig.GetGamesByCountryAndCategory(country->countryCode, "other");
    } else {
        // Both lists stay empty here, so the player sees the notice for no games.
        MVK_Debug::LogError("<OSG_HomeScreenGamesView/SetData> No configured country has the profile's dialing code");
    }
    AddGroup(popular, popularGameHeader, popularGameCell, popularGamesRect);
    AddGroup(other, otherGameHeader, otherGameCell, otherGamesRect);
    noGamesObject->setVisible(popular.isEmpty() && other.isEmpty());
}

void OSG_HomeScreenGamesView::AddGroup(const QList<MVK_Game>& games, QQuickItem* header, QQmlComponent* cell,
                                       QQuickItem* parent)
{
    header->setVisible(!games.isEmpty());
    // Tiles are only ever added, so a second run would put them beside the first ones.
    for (const MVK_Game& game : games)
        Stage::Get().Instantiate<OSG_HomeGameCellView>(cell, parent)->Initialize(game);
}

} // namespace ostrel::shell
