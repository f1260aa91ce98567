import Ostrel.Rummy
import Ostrel.Core

MVK_PanelSkin { panel: "LowBalancePopup"; accent: MYO_Look.accent }
