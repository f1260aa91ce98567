import Ostrel.Core
import Ostrel.SnakesAndLadders

MVK_PanelSkin { panel: "ConfirmationPopup"; accent: SNL_GameplayAssets.accent }
