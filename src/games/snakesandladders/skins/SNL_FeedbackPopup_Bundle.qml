import Ostrel.Core
import Ostrel.SnakesAndLadders

MVK_PanelSkin { panel: "FeedbackPopup"; accent: SNL_GameplayAssets.accent }
