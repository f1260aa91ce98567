import Ostrel.Games
import Ostrel.MegaTournament

TournamentWinnersPopup { accent: MT_Look.accent }
