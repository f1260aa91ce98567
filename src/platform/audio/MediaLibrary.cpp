#include "platform/audio/MediaLibrary.h"

#include "platform/signals/Log.h"

#include <QFileInfo>
#include <QLibrary>
#include <dlfcn.h>

namespace ostrel {
namespace {

/// It lies beside this library, wherever the build or the installation put them.
QString MediaLibraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&LoadMediaLibrary), &info) == 0 || !info.dli_fname)
        return "libostrel_media.so";
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + "/libostrel_media.so";
}

const MediaFunctions* Load()
{
    QLibrary library(MediaLibraryPath());
    const auto entry = reinterpret_cast<MediaEntryPoint>(library.resolve("ostrel_media_functions"));
    if (!entry) {
        Log::Write(Log::Level::Warning, "<LoadMediaLibrary> " + library.errorString());
        return nullptr;
    }
    return entry();
}

} // namespace

const MediaFunctions* LoadMediaLibrary()
{
    static const MediaFunctions* const functions = Load();
    return functions;
}

} // namespace ostrel
