import Ostrel.Callbreak
import Ostrel.Core

MVK_PanelSkin { panel: "FeedbackPopup"; accent: TKO_GameplayAssets.accent }
