import Ostrel.Core
import Ostrel.Ludo

MVK_PanelSkin { panel: "LowBalancePopup"; accent: KDO_Look.accent }
