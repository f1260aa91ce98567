import Ostrel.Core
import Ostrel.Jinsor

MVK_PanelSkin { panel: "LowBalancePopup"; accent: JNS_GameplayAssets.accent }
