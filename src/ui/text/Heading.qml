import Ostrel.Ui

Label {
    fontSize: Theme.fontLarge
    bold: true
}
