import Ostrel.Tresko
import Ostrel.Core

MVK_PanelSkin { panel: "LowBalancePopup"; accent: TRO_GameplayAssets.accent }
