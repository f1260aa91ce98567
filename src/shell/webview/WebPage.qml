import QtQuick
import QtWebEngine
import Ostrel.Shell

WebViewBase {
    id: page

    // The engine's code for a load that another has replaced.
    readonly property int aborted: -3

    anchors.fill: parent
    onLoadRequested: address => {
        if (engine.url.toString() === address.toString())
            engine.reload()
        else
            engine.url = address
    }

    WebEngineView {
        id: engine
        anchors.fill: parent
        // Makes the page as wide as it would be on a phone.
        zoomFactor: 2.6
        settings.errorPageEnabled: false
        settings.focusOnNavigationEnabled: false
        settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

        onLoadProgressChanged: page.reportProgress(loadProgress / 100)
        onLoadingChanged: load => {
            if (load.status === WebEngineView.LoadSucceededStatus)
                page.reportFinished(load.errorCode || 200)
            else if (load.status !== WebEngineView.LoadFailedStatus || load.errorCode === page.aborted)
                return
            else if (load.errorCode > 0)
                page.reportFinished(load.errorCode)
            else
                page.reportError(load.errorCode, load.errorString)
        }
        onNavigationRequested: request => {
            if (request.isMainFrame && request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation) {
                request.reject()
                page.reportLink(request.url)
            }
        }
        onNewWindowRequested: request => {
            if (request.userInitiated)
                page.reportLink(request.requestedUrl)
        }
        onContextMenuRequested: request => request.accepted = true
    }
}
