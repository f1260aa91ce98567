import QtQuick
import Ostrel.Ui

Picture { source: Qt.resolvedUrl("art/podium.svg") }
