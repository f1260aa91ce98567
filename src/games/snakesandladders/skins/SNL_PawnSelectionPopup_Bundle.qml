import Ostrel.Core
import Ostrel.SnakesAndLadders

PawnSelectionPopup { accent: SNL_GameplayAssets.accent; pawnSources: SNL_GameplayAssets.pawns }
