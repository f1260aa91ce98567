#pragma once

#include <QObject>

#include <functional>

namespace ostrel::handcricket {

/// The keys that only a development build hears: F asks the server to flush its store.
class HC_DeveloperKeys : public QObject {
public:
    explicit HC_DeveloperKeys(std::function<void()> onFlush);
    ~HC_DeveloperKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onFlush;
};

} // namespace ostrel::handcricket
