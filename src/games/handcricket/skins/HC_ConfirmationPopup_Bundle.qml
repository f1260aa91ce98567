import Ostrel.Core
import Ostrel.HandCricket

MVK_PanelSkin { panel: "ConfirmationPopup"; accent: HC_GameplayAssets.accent }
