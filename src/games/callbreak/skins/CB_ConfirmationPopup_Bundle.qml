import Ostrel.Callbreak
import Ostrel.Core

MVK_PanelSkin { panel: "ConfirmationPopup"; accent: TKO_GameplayAssets.accent }
