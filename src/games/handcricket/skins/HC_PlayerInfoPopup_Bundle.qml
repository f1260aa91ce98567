import Ostrel.Core
import Ostrel.HandCricket

MVK_PanelSkin { panel: "PlayerInfoPopup"; accent: HC_GameplayAssets.accent }
