import Ostrel.Games
import Ostrel.MegaTournament

TournamentFilterPopup { accent: MT_Look.accent; offersPlayers: false }
