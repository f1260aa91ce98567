#include "platform/audio/MediaLibrary.h"

#include "platform/signals/Log.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace ostrel {
namespace {

constexpr char FileName[] = "libostrel_media.so";

/// Beside the library that holds this code; a program that holds the modules itself finds it on its own search path.
void* Open()
{
    QByteArrayList files{FileName};
    if (Dl_info info{}; dladdr(reinterpret_cast<const void*>(&LoadMediaLibrary), &info) != 0 && info.dli_fname)
        files.prepend(QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath().toLocal8Bit() + '/' + FileName);
    for (const QByteArray& file : files) {
        if (void* library = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL))
            return library;
    }
    return nullptr;
}

const MediaFunctions* Load()
{
    void* library = Open();
    const auto entry = library ? reinterpret_cast<MediaEntryPoint>(dlsym(library, "ostrel_media_functions")) : nullptr;
    if (!entry) {
        Log::Write(Log::Level::Warning, QString("<LoadMediaLibrary> ") + dlerror());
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
