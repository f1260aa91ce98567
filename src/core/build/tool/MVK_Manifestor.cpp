#include "core/build/tool/MVK_Manifestor.h"

#include <QDir>
#include <QDomDocument>
#include <QSaveFile>
#include <stdexcept>

namespace ostrel::MVK_Manifestor {
namespace {

const QString Name = "android:name";
const QString ActivityTheme = "@style/OstrelThemeSelector";
const QString ActivityMarker = "ostrel.player.Activity";
constexpr int Indent = 2;

[[noreturn]] void Fail(const QString& path, const QString& reason)
{
    throw std::runtime_error((path + ": " + reason).toStdString());
}

QDomDocument Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(path, file.errorString());
    QDomDocument document;
    if (QString reason; !document.setContent(&file, &reason))
        Fail(path, reason);
    return document;
}

void Write(const QString& path, const QDomDocument& document)
{
    const QString text = document.toString(Indent).replace("\r\n", "\n").replace("\n", "\r\n");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        Fail(path, file.errorString());
}

QDomElement AddChild(QDomElement parent, const QString& tag, const QString& name = {})
{
    QDomElement child = parent.appendChild(parent.ownerDocument().createElement(tag)).toElement();
    if (!name.isEmpty())
        child.setAttribute(Name, name);
    return child;
}

QDomElement AddActivity(QDomElement application, const QStringList& appSchemes)
{
    QDomElement activity = AddChild(application, "activity", APPLINK_ACTIVITY_NAME);
    activity.setAttribute("android:theme", ActivityTheme);
    AddChild(activity, "meta-data", ActivityMarker).setAttribute("android:value", "true");

    const QDomElement launcher = AddChild(activity, "intent-filter");
    AddChild(launcher, "action", "android.intent.action.MAIN");
    AddChild(launcher, "category", "android.intent.category.LAUNCHER");

    for (const QString& scheme : appSchemes) {
        const QDomElement filter = AddChild(activity, "intent-filter");
        AddChild(filter, "action", "android.intent.action.VIEW");
        AddChild(filter, "category", "android.intent.category.DEFAULT");
        AddChild(filter, "category", "android.intent.category.BROWSABLE");
        AddChild(filter, "data").setAttribute("android:scheme", scheme.section(u':', 0, 0));
    }
    return activity;
}

/// Moves an element that was just appended into the place of an earlier one of its kind and name.
void ReplaceNamesake(const QDomElement& added)
{
    QDomNode parent = added.parentNode();
    QDomElement earlier = parent.firstChildElement(added.tagName());
    while (earlier.attribute(Name) != added.attribute(Name))
        earlier = earlier.nextSiblingElement(added.tagName());
    if (earlier != added)
        parent.replaceChild(added, earlier);
}

} // namespace

void UpdateManifest(const QString& dataFolder, const QStringList& appSchemes)
{
    const QString path = QDir(dataFolder).filePath(ANDROID_MANIFEST_PATH);
    const QDomDocument document = Read(path);
    const QDomElement manifest = document.firstChildElement("manifest");
    const QDomElement application = manifest.firstChildElement("application");
    if (application.isNull())
        Fail(path, "there is no <application> in a <manifest>");
    if (!manifest.hasAttribute("xmlns:android") && !application.hasAttribute("xmlns:android"))
        Fail(path, "the prefix \"android\" is not declared");

    ReplaceNamesake(AddActivity(application, appSchemes));
    Write(path, document);
}

} // namespace ostrel::MVK_Manifestor
