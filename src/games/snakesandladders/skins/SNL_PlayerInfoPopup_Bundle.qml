import Ostrel.Core
import Ostrel.SnakesAndLadders

MVK_PanelSkin { panel: "PlayerInfoPopup"; accent: SNL_GameplayAssets.accent }
