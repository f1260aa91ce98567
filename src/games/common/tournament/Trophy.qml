import QtQuick
import Ostrel.Ui

Picture { source: Qt.resolvedUrl("../results/art/trophy.svg") }
