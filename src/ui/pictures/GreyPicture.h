#pragma once

#include "ui/pictures/Picture.h"

namespace ostrel {

/// A picture that can be drained of its colour, as a seat's avatar is while its player waits or has dropped.
class GreyPicture : public Picture {
    Q_OBJECT
    QML_ELEMENT
    CONTROL_FLAG(grey, Grey, true)

public:
    using Picture::Picture;

protected:
    QImage Render() override;
};

} // namespace ostrel
