import Ostrel.Ui

Label {
    fontSize: Theme.fontSmall
    color: Theme.textMuted
}
