import Ostrel.Rummy
import Ostrel.Core

MVK_PanelSkin { panel: "FeedbackPopup"; accent: MYO_Look.accent }
