import Ostrel.Tresko
import Ostrel.Core

MVK_PanelSkin { panel: "PlayerInfoPopup"; accent: TRO_GameplayAssets.accent }
