import Ostrel.Games
import Ostrel.Ludo

TournamentWinnersPopup { accent: KDO_Look.accent }
