/*
 * Collects a description of the machine from Linux system files and Qt, and hands out that one
 * copy for the rest of the run. The helpers turn a file that cannot be read into an empty text,
 * and `Or` turns an empty text into a fallback, so a missing source costs one field rather than
 * the whole answer.
 */
#include "platform/device/DeviceInfo.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>

namespace ostrel {

namespace {

const QString Unknown = "Unknown";
const QString GraphicsFolder = "/sys/class/drm/card0/device/";
constexpr int KilobytesPerMegabyte = 1024;

QString TextOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

/// The value of a "name : value" line.
QString EntryOf(const QString& path, const QString& name)
{
    // With the multiline option `^` and `$` match at each line, and the first match wins, so
    // several processors yield the first one's name. No match captures an empty text. `name` goes
    // in unescaped and must hold no pattern characters.
    const QRegularExpression line('^' + name + R"(\s*:\s*(.*)$)", QRegularExpression::MultilineOption);
    return line.match(TextOf(path)).captured(1);
}

QString Or(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

/// Hashed with a name of our own, so that it cannot be matched with what other programs report of this machine.
QString UniqueIdentifier()
{
    const QByteArray machine = Or(QSysInfo::machineUniqueId(), QSysInfo::machineHostName()).toUtf8();
    // Half of the 32-byte hash is kept: 16 bytes, written as 32 hex digits.
    return QCryptographicHash::hash("device:" + machine, QCryptographicHash::Sha256).first(16).toHex();
}

DeviceInfo Read()
{
    const QString vendor = TextOf("/sys/class/dmi/id/sys_vendor");
    const QString product = TextOf("/sys/class/dmi/id/product_name");
    // "MemTotal: 16384000 kB" is cut at the space to 16384000, and divided by 1024 gives 16000. A
    // missing entry or device file gives 0.
    return {
        .uniqueIdentifier = UniqueIdentifier(),
        .model = Or((vendor + ' ' + product).trimmed(), "Desktop"),
        .operatingSystem = QSysInfo::prettyProductName(),
        .processorType = Or(EntryOf("/proc/cpuinfo", "model name"), QSysInfo::currentCpuArchitecture()),
        .memoryMegabytes =
            int(EntryOf("/proc/meminfo", "MemTotal").section(' ', 0, 0).toLongLong() / KilobytesPerMegabyte),
        .graphicsDeviceName = Or(QFileInfo(QFile::symLinkTarget(GraphicsFolder + "driver")).fileName(), Unknown),
        .graphicsDeviceId = TextOf(GraphicsFolder + "device").toInt(nullptr, 16),
        .platformName = "Linux",
        .systemLanguage = QLocale::languageToString(QLocale::system().language()),
        .installerName = {},
        .installMode = Unknown,
    };
}

} // namespace

const DeviceInfo& DeviceInfo::Current()
{
    static const DeviceInfo info = Read();
    return info;
}

} // namespace ostrel
