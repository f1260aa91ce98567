import QtQuick
import Ostrel.Shell
import Ostrel.Ui

OSG_SecurityChecksScreenView {
    securityChecksCells: [maintenance, version, address, device, location]
    updateLabelText: version.titleLabel
    ipAddressLabelText: address.titleLabel
    locationText: location.detailLabel

    Background { }
    Column {
        x: Theme.margin
        y: 84
        width: parent.width - 2 * x
        spacing: Theme.gap

        Picture { width: parent.width; height: 456; source: "art/shield.svg" }
        Column {
            width: parent.width
            bottomPadding: Theme.gapLarge

            Heading { width: parent.width; key: "SecurityChecks_001"; fontSize: Theme.fontTitle; align: Qt.AlignHCenter }
            Label { width: parent.width; key: "SecurityChecks_002"; color: Theme.textMuted; align: Qt.AlignHCenter }
        }
        SecurityChecksCell {
            id: maintenance
            checkTag: SecurityCheck.Maintenance
            icon: "server"
            titleKey: "SecurityChecks_003"
            passedKey: "SecurityChecks_003_Passed"
            failedKey: "SecurityChecks_003_Failed"
        }
        SecurityChecksCell {
            id: version
            checkTag: SecurityCheck.Update
            icon: "download"
            titleKey: "SecurityChecks_005"
            passedKey: "SecurityChecks_005_Passed"
            failedKey: "SecurityChecks_005_Failed"
            warningKey: "SecurityChecks_005_Warning"
        }
        SecurityChecksCell {
            id: address
            checkTag: SecurityCheck.IP
            icon: "globe"
            titleKey: "SecurityChecks_007"
            passedKey: "SecurityChecks_007_Passed"
        }
        SecurityChecksCell {
            id: device
            checkTag: SecurityCheck.BlockedDevice
            icon: "smartphone"
            titleKey: "SecurityChecks_009"
            passedKey: "SecurityChecks_009_Passed"
            failedKey: "SecurityChecks_009_Failed"
        }
        SecurityChecksCell {
            id: location
            checkTag: SecurityCheck.Location
            icon: "map-pin"
            titleKey: "SecurityChecks_011"
        }
    }
}
