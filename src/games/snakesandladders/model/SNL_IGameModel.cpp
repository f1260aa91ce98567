/*
 * Fills the shared tile layouts on the first call; later calls keep them.
 */
#include "games/snakesandladders/model/SNL_IGameModel.h"

namespace ostrel::snakesandladders {

void SNL_IGameModel::SetPawnPosAndSizeOnSingleTile()
{
    if (pawnPosAndSizes.isEmpty())
        pawnPosAndSizes = SinglePawnTileLayouts();
}

} // namespace ostrel::snakesandladders
