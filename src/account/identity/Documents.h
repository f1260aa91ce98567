#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>

namespace ostrel::account {

struct Document {
    QString titleKey;
    /// The backend's word for it.
    QString cardType;
};

namespace Documents {

inline const Document Pan{"KYC_002", "PAN"};
inline const Document Aadhaar{"KYC_003", "AADHAAR"};
inline const Document VoterId{"KYC_004", "VOTERID"};
inline const Document DrivingLicence{"KYC_005", "DRIVING_LICENSE"};
inline const std::array All{Pan, Aadhaar, VoterId, DrivingLicence};

/// The picture in a PNG or JPEG file, upright and reduced to the size that is uploaded. Null for any other file.
QImage LoadPicture(const QString& path);
QByteArray ToPng(const QImage& picture);

} // namespace Documents

} // namespace ostrel::account
