import Ostrel.Callbreak
import Ostrel.Core

MVK_PanelSkin { panel: "PlayerInfoPopup"; accent: TKO_GameplayAssets.accent }
