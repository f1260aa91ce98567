import Ostrel.Core
import Ostrel.SnakesAndLadders

MVK_PanelSkin { panel: "LowBalancePopup"; accent: SNL_GameplayAssets.accent }
