import Ostrel.Core
import Ostrel.HandCricket

MVK_PanelSkin { panel: "LowBalancePopup"; accent: HC_GameplayAssets.accent }
