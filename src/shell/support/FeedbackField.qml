import Ostrel.Ui

Field {
    multiLine: true
    characterLimit: 1000
    placeholderKey: editing ? "" : "Feedback_503"
}
