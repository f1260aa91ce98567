import Ostrel.Core
import Ostrel.MegaTournament

MVK_PanelSkin { panel: "LowBalancePopup"; accent: MT_Look.accent }
