import Ostrel.Core
import Ostrel.HandCricket

MVK_PanelSkin { panel: "FeedbackPopup"; accent: HC_GameplayAssets.accent }
