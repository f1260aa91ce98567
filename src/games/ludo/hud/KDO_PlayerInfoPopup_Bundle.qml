import Ostrel.Core
import Ostrel.Ludo

MVK_PanelSkin { panel: "PlayerInfoPopup"; accent: KDO_Look.accent }
