import Ostrel.Core
import Ostrel.Jinsor

MVK_PanelSkin { panel: "ConfirmationPopup"; accent: JNS_GameplayAssets.accent }
