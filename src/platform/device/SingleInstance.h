#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <functional>

namespace ostrel {

/// Keeps one running program for each data folder, and carries a link from a later start to it.
class SingleInstance {
public:
    explicit SingleInstance(const QString& dataFolder);

    /// True when this process now holds the folder. Every later start then reaches `started`, with its link or with an
    /// empty text.
    bool Claim(std::function<void(const QString& link)> started);
    /// Gives `link` to the process that holds the folder, and waits for its receipt.
    bool HandOver(const QString& link) const;

private:
    void Receive(QLocalSocket* connection);

    QString addressPath;
    QLockFile lock;
    QLocalServer server;
    std::function<void(const QString&)> started;
};

} // namespace ostrel
