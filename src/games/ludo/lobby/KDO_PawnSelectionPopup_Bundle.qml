import Ostrel.Core
import Ostrel.Ludo

PawnSelectionPopup { accent: KDO_Look.accent; pawnSources: KDO_Look.pawns }
