import Ostrel.Core
import Ostrel.MegaTournament

MVK_PanelSkin { panel: "PlayerInfoPopup"; accent: MT_Look.accent }
