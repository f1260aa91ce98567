import Ostrel.Rummy
import Ostrel.Core

MVK_PanelSkin { panel: "PlayerInfoPopup"; accent: MYO_Look.accent }
