import Ostrel.Rummy
import Ostrel.Core

MVK_PanelSkin { panel: "ConfirmationPopup"; accent: MYO_Look.accent }
