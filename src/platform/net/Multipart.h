#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace ostrel {

/// One field of a multipart form.
struct FormSection {
    QString name;
    QByteArray data;
    QString fileName;
    QString contentType;

    static FormSection Text(const QString& name, const QString& value);
    static FormSection File(const QString& name, const QByteArray& data, const QString& fileName,
                            const QString& contentType);
};

/// A multipart/form-data body (RFC 7578) and the random boundary that divides it.
struct MultipartForm {
    QString boundary;
    QByteArray body;

    static MultipartForm Of(const QList<FormSection>& sections);
};

} // namespace ostrel
