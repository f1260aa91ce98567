#pragma once

#include "ui/base/Painted.h"

namespace ostrel::games {

/// The board's face, with Blue at the bottom left. It is lit evenly, so it looks right however it is turned.
class BoardPicture : public Painted {
    Q_OBJECT
    QML_ELEMENT
    CONTROL_FLAG(dark, Dark, false)

public:
    using Painted::Painted;

protected:
    QImage Render() override;
};

} // namespace ostrel::games
