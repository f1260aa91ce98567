import Ostrel.Games
import Ostrel.Ludo

TournamentFilterPopup { accent: KDO_Look.accent }
