/*
 * Carries out the panel signals on the layers of the view. A request passes the layer check and
 * the template lookup, and CreatePanel then clears what it asks to be cleared, records a screen in
 * the shared panel model, builds the panel and shows it. Open panels are held weakly in panelViews
 * until they are closed or removed. Closing lets a panel play its hide animation, while clearing
 * destroys it at once.
 */
#include "core/panels/MVK_PanelManagerMediator.h"

#include "core/panels/MVK_IPanelModel.h"
#include "core/panels/MVK_PanelSkin.h"
#include "core/requests/MVK_PanelSignals.h"
#include "platform/bundles/ContentBundle.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

namespace ostrel {
namespace {

/// Screens kept to go back to. A player goes back a step or two, and every match adds two, so the older ones go; the
/// oldest stays, as going back never passes it.
constexpr qsizetype MostHistory = 16;

bool IsGamePanel(const QString& name)
{
    return name.contains("Bundle", Qt::CaseInsensitive);
}

bool IsScreen(const MVK_IPanelVo& panelVo)
{
    // The type of the request decides, not its layer, so a popup never enters the history or
    // becomes the current screen.
    return dynamic_cast<const MVK_ScreenVo*>(&panelVo);
}

/// Creates the template or, when that is a skin, the panel that it stands for. Returns the template of the panel.
QQmlComponent* InstantiatePanel(QQmlComponent& panelTemplate, QQuickItem* layer, const Stage::Prepare& prepare)
{
    MVK_PanelSkin* skin = nullptr;
    // A skin is only looked at here: prepare is held back from it, so it is never registered as an
    // open panel.
    Stage::Get().Instantiate(&panelTemplate, layer, [&](QQuickItem& root) {
        skin = qobject_cast<MVK_PanelSkin*>(&root);
        if (!skin)
            prepare(root);
    });
    if (!skin)
        return &panelTemplate;

    // Both values are copied out first, as the skin is destroyed before the real panel is built.
    const QString name = skin->panel;
    const QColor accent = skin->accent;
    Destroy(skin);
    QQmlComponent* panel = &Stage::Get().GetTemplates().Get(name);
    Stage::Get().Instantiate(panel, layer, [&](QQuickItem& root) {
        root.setProperty("accent", accent);
        prepare(root);
    });
    return panel;
}

} // namespace

void MVK_PanelManagerMediator::OnRegister()
{
    MVK_EventMediator::OnRegister();
    Listen(panelSignals->OpenPanel, &MVK_PanelManagerMediator::OnOpenPanel);
    Listen(panelSignals->ClosePanel, &MVK_PanelManagerMediator::OnClosePanel);
    Listen(panelSignals->ClearLayer, &MVK_PanelManagerMediator::OnClearLayer);
    Listen(panelSignals->ClearAllLayers, &MVK_PanelManagerMediator::OnClearAllLayers);
    Listen(panelSignals->GoBack, &MVK_PanelManagerMediator::OnGoBack);
    Listen(panelSignals->SetLandscape, &MVK_PanelManagerMediator::OnLandscape);
}

void MVK_PanelManagerMediator::OnOpenPanel(const Request& panelVo)
{
    if (!panelVo)
        LogError("OnOpenPanel", "PanelVo is null!");
    else if (HasLayer("OnOpenPanel", panelVo->LayerIndex))
        LoadFromResources(panelVo);
}

void MVK_PanelManagerMediator::OnClosePanel(MVK_IPanelView* panelView)
{
    if (!panelView) {
        LogError("OnClosePanel", "IPanelView is null!");
        return;
    }
    // Taking the panel off the list first means that a second close of the same panel finds
    // nothing and never reaches Hide. The downcast below relies on this match too.
    const auto isIt = [&](const Weak<MVK_PanelView>& open) { return open.Get() == panelView->gameObj(); };
    if (panelViews.removeIf(isIt) == 0) {
        LogError("OnClosePanel", "Panel '{0}' not found!", panelView->panelVo ? panelView->panelVo->Name : QString());
        return;
    }
    static_cast<MVK_PanelView*>(panelView)->Hide();
}

void MVK_PanelManagerMediator::OnClearLayer(int layer)
{
    Log("OnClearLayer", "Layer: {0}", layer);
    if (HasLayer("OnClearLayer", layer))
        RemoveLayer(layer);
}

void MVK_PanelManagerMediator::OnClearAllLayers()
{
    Log("OnClearAllLayers");
    for (int layer = 0; layer < view->Layers().size(); ++layer)
        RemoveLayer(layer);
}

void MVK_PanelManagerMediator::OnGoBack()
{
    auto& history = panelModel->History;
    if (history.size() <= 1)
        return;
    // The current screen is dropped, and the one before it is taken out as well because opening it
    // appends it again: A, B, C shrinks to A and ends as A, B.
    history.removeLast();
    OpenPanel(history.takeLast());
}

void MVK_PanelManagerMediator::OnLandscape(bool isLandscape)
{
    view->SetLandscape(isLandscape);
}

bool MVK_PanelManagerMediator::HasLayer(const char* operation, int index) const
{
    const bool exists = index >= 0 && index < view->Layers().size();
    if (!exists)
        LogError(operation, "There is no layer with index '{0}'", index);
    return exists;
}

void MVK_PanelManagerMediator::LoadFromResources(const Request& panelVo)
{
    const QString& name = panelVo->Name;
    const auto& bundle = panelModel->CurrentContentBundle;
    // A game's templates are compiled in like all others: its bundle only says which of them may be opened.
    const bool isLocked = IsGamePanel(name) && !(bundle && bundle->Unlocks(name));
    Templates& templates = Stage::Get().GetTemplates();
    // A game panel that is locked, or has no bundle loaded, is reported just like a name without a
    // template.
    if (isLocked || !templates.Contains(name))
        LogError("LoadFromResources", "Panel '{0}' not found!", name);
    else
        CreatePanel(panelVo, templates.Get(name));
}

// The request is taken by value, so that the coroutine owns it while it waits. It must not be
// null, as its name is read before OnOpenPanel checks it.
Routine MVK_PanelManagerMediator::LoadAsyncFromResources(Request panelVo)
{
    Templates& templates = Stage::Get().GetTemplates();
    templates.Preload(panelVo->Name);
    co_await Until([&] { return !templates.IsLoading(panelVo->Name); });
    OnOpenPanel(panelVo);
}

void MVK_PanelManagerMediator::CreatePanel(const Request& panelVo, QQmlComponent& panelTemplate)
{
    // Runs before the history is written, since it removes entries of the same name and would
    // otherwise take the new one.
    if (panelVo->RemoveSamePanels)
        RemoveSamePanels(*panelVo);
    if (panelVo->RemoveLayer)
        RemoveLayer(panelVo->LayerIndex);
    if (panelVo->RemoveAll)
        RemoveAllPanels();
    if (IsScreen(*panelVo) && !panelModel->IgnoreHistory.contains(panelVo->Name)) {
        auto& history = panelModel->History;
        history.append(panelVo);
        // The 17th entry pushes out the one at index 1, which leaves the oldest and the 15 newest.
        if (history.size() > MostHistory)
            history.removeAt(1);
    }

    // Weak, because code that runs while the panel is built or shown may destroy it; it is tested
    // again after each of those steps.
    Weak<MVK_PanelView> panel;
    const auto prepare = [&](QQuickItem& root) {
        root.setObjectName(panelVo->Name);
        FillParent(&root);
        panel = qobject_cast<MVK_PanelView*>(&root);
        if (!panel) {
            LogError("CreatePanel", "IPanelView not found on '{0}'", panelVo->Name);
            return;
        }
        // MVK_PanelView::OnStart reads the request to call OnCreated, so it is handed over here
        // and not after the panel is built.
        panel->panelVo = panelVo;
        // Panels that were destroyed without being closed through this class leave null entries,
        // which are swept out on each opening.
        panelViews.removeAll(nullptr);
        panelViews.append(panel);
    };
    QQmlComponent* madeFrom = InstantiatePanel(panelTemplate, view->Layers()[panelVo->LayerIndex], prepare);

    // The panel's own hooks may have closed or replaced it.
    if (!panel || panel->IsClosing())
        return;
    // Once it has gone, a fresh one is built while the player is elsewhere, so that opening it again is quick. Not
    // a game's, whose texts go with its bundle.
    if (!IsGamePanel(panelVo->Name)) {
        // The template is the context of the connection, so the handler is dropped with it and
        // never builds from a deleted one.
        QObject::connect(panel.Get(), &QObject::destroyed, madeFrom, [madeFrom] {
            if (Stage* stage = Stage::Find())
                stage->BuildSpare(madeFrom);
        });
    }
    panel->Show();
    // Show completes at once for a panel without animation, and its hook may destroy the panel.
    // Screens in IgnoreHistory are still set as the current one.
    if (panel && IsScreen(*panelVo))
        panelModel->CurrentScreen = panelVo->Name;
}

void MVK_PanelManagerMediator::RemoveSamePanels(const MVK_IPanelVo& panelVo)
{
    for (QQuickItem* panel : view->Layers()[panelVo.LayerIndex]->childItems()) {
        // The object name only has to contain the requested one, on the same layer. Each panel
        // removed takes at most one history entry with it, and that by exact name.
        if (panel->objectName().contains(panelVo.Name)) {
            RemovePanel(panel);
            RemoveLastByName(panelVo);
        }
    }
}

void MVK_PanelManagerMediator::RemoveLayer(int index)
{
    // Walks the items of the layer and not panelViews, so a panel still playing its hide animation
    // goes too. childItems returns a list of its own, which removals do not disturb.
    for (QQuickItem* panel : view->Layers()[index]->childItems()) {
        Log("RemoveLayer", "Layer: {0}, Panel: {1}", index, panel->objectName());
        RemovePanel(panel);
    }
}

void MVK_PanelManagerMediator::RemoveAllPanels()
{
    // The member is emptied before anything is destroyed, so the loop walks a list that nobody
    // else can change. Panels already closing are no longer in it and finish by themselves.
    for (const auto& panel : std::exchange(panelViews, {}))
        Destroy(panel);
}

void MVK_PanelManagerMediator::RemoveLastByName(const MVK_IPanelVo& panelVo)
{
    auto& history = panelModel->History;
    // The oldest entry always stays.
    for (qsizetype i = history.size() - 1; i > 0; --i) {
        // The search runs from the newest entry and stops at the first match: removing A from A,
        // B, A leaves A, B.
        if (history[i]->Name == panelVo.Name) {
            history.removeAt(i);
            return;
        }
    }
}

void MVK_PanelManagerMediator::RemovePanel(QQuickItem* panel)
{
    // An item that is not a registered panel matches nothing here and is simply destroyed.
    panelViews.removeIf([panel](const Weak<MVK_PanelView>& open) { return open.Get() == panel; });
    Destroy(panel);
}

} // namespace ostrel
