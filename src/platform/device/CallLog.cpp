#include "platform/device/CallLog.h"

#include "platform/signals/Secrets.h"

#include <QFile>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace ostrel {

namespace {
constexpr qsizetype LongestLine = 4000;

struct Call {
    QString service;
    QString text;
};

QByteArray Line(const Call& call)
{
    // Masked here rather than by the caller: the expressions cost more than the write.
    const QString text = MaskSecrets(call.text).left(LongestLine).trimmed().replace('\n', "\\n");
    return (call.service + ' ' + text + '\n').toUtf8();
}
} // namespace

/// Takes the calls in order and appends them to the file in batches, on a thread that starts with the first call.
struct CallLog::Writer {
    Writer(const QString& path, qint64 fileLimit)
        : fileLimit(fileLimit)
        , file(path)
    {
    }

    ~Writer()
    {
        {
            const std::scoped_lock lock(mutex);
            isStopping = true;
        }
        handed.notify_one();
        if (thread.joinable())
            thread.join();
    }

    void Hand(Call call)
    {
        bool wake = false;
        {
            const std::scoped_lock lock(mutex);
            pending.push_back(std::move(call));
            if (!thread.joinable())
                thread = std::thread([this] { Run(); });
            wake = isIdle;
        }
        // A writer that is busy takes the call with its next batch without being woken.
        if (wake)
            handed.notify_one();
    }

    void Wait()
    {
        std::unique_lock lock(mutex);
        written.wait(lock, [this] { return pending.empty() && !isWriting; });
    }

private:
    void Run()
    {
        std::unique_lock lock(mutex);
        std::vector<Call> batch;
        while (true) {
            isIdle = true;
            handed.wait(lock, [this] { return !pending.empty() || isStopping; });
            isIdle = false;
            if (pending.empty())
                return;
            std::swap(batch, pending);
            isWriting = true;
            lock.unlock();
            Append(batch);
            batch.clear();
            lock.lock();
            isWriting = false;
            written.notify_all();
        }
    }

    void Append(const std::vector<Call>& calls)
    {
        QByteArray bytes;
        if (!file.isOpen())
            Open();
        for (const Call& call : calls) {
            const QByteArray line = Line(call);
            if (file.isOpen() && file.size() + bytes.size() + line.size() > fileLimit) {
                file.write(bytes);
                bytes.clear();
                file.close();
                QFile::remove(file.fileName() + ".1");
                QFile::rename(file.fileName(), file.fileName() + ".1");
                Open();
            }
            bytes += line;
        }
        if (file.isOpen())
            file.write(bytes);
    }

    void Open()
    {
        // Unbuffered, so that a batch is in the file once it is written, also when the program then crashes.
        file.open(QIODevice::Append | QIODevice::Unbuffered, QFile::ReadOwner | QFile::WriteOwner);
    }

    const qint64 fileLimit;
    QFile file;
    std::mutex mutex;
    std::condition_variable handed;
    std::condition_variable written;
    std::vector<Call> pending;
    bool isIdle = false;
    bool isWriting = false;
    bool isStopping = false;
    std::thread thread;
};

CallLog::CallLog(const QString& path, qint64 fileLimit)
    : path(path)
    , writer(std::make_unique<Writer>(path, fileLimit))
{
}

CallLog::~CallLog() = default;

void CallLog::Write(const QString& service, const QString& call)
{
    writer->Hand({service, call});
}

void CallLog::Flush() const
{
    writer->Wait();
}

QStringList CallLog::Lines() const
{
    Flush();
    QStringList lines;
    for (const QString& part : {path + ".1", path}) {
        if (QFile file(part); file.open(QIODevice::ReadOnly))
            lines += QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    return lines;
}

} // namespace ostrel
