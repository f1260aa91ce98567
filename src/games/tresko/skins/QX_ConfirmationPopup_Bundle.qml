import Ostrel.Tresko
import Ostrel.Core

MVK_PanelSkin { panel: "ConfirmationPopup"; accent: TRO_GameplayAssets.accent }
