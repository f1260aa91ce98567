import QtQuick
import Ostrel.Ui

Surface {
    height: width
    radius: width / 2
    color: Theme.text
    colorEnd: Theme.textMuted
    shadow: 12
}
