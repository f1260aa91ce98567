import Ostrel.Callbreak
import Ostrel.Core

MVK_PanelSkin { panel: "LowBalancePopup"; accent: TKO_GameplayAssets.accent }
