/*
 * Turns the server's actions into turn states, holds the dice a player has yet to spend, and keeps
 * flags as text in the preferences. Dice go in as they are rolled and come out by value; the
 * padded list shows what is left.
 */
#include "games/common/gameplay/GameplayModel.h"

#include "core/logging/MVK_Debug.h"
#include "platform/json/JsonFields.h"
#include "platform/storage/PreferenceFile.h"

namespace ostrel::games {

TurnState ToTurnState(const QString& action)
{
    if (action == u"rollDice")
        return TurnState::rollDice;
    return action == u"movePawn" ? TurnState::movePawn : TurnState::waiting;
}

void GameplayModel::AddRolledDice(int dice)
{
    MVK_Debug::LogFormat("Add roll dice index {0} => {1}", rolledDices.size(), dice);
    if (rolledDices.size() == MaxDice && fullHand == FullHand::StartAgain)
        rolledDices.clear();
    if (rolledDices.size() < MaxDice)
        rolledDices.append(dice);
}

int GameplayModel::GetRolledDice(int dice)
{
    if (!rolledDices.removeOne(dice)) {
        MVK_Debug::LogFormat("<GameplayModel/GetRolledDice> No {0} in {1}", dice, ToJson(GetAllRolledDices()));
        return NoDice;
    }
    // Sorting happens only on a spend: 6, 6, 3 stays in roll order until a 6 goes, and then reads
    // 3, 6.
    std::ranges::sort(rolledDices);
    return dice;
}

QList<int> GameplayModel::GetAllRolledDices() const
{
    // Holding 3 and 6 leaves one gap, which gives -1, 3, 6.
    return QList<int>(MaxDice - rolledDices.size(), NoDice) + rolledDices;
}

bool ReadFlag(const PreferenceFile& preferences, const QString& key)
{
    return preferences.GetString(key).trimmed().compare("True", Qt::CaseInsensitive) == 0;
}

void WriteFlag(PreferenceFile& preferences, const QString& key, bool value)
{
    preferences.SetString(key, value ? "True" : "False");
}

} // namespace ostrel::games
