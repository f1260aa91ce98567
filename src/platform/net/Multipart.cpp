/*
 * Assembles the body of a multipart/form-data request, giving each section a divider, its headers,
 * an empty line and its data.
 */
#include "platform/net/Multipart.h"

#include <QUuid>

namespace ostrel {

namespace {

/// File names come from the player's disk, and must not be able to end their header.
QByteArray HeaderText(const QString& text)
{
    // For example, a"b becomes a%22b.
    return text.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
}

QByteArray HeadersOf(const FormSection& section)
{
    QByteArray headers = "Content-Disposition: form-data; name=\"" + HeaderText(section.name) + '"';
    if (!section.fileName.isEmpty())
        headers += "; filename=\"" + HeaderText(section.fileName) + '"';
    if (!section.contentType.isEmpty())
        headers += "\r\nContent-Type: " + HeaderText(section.contentType);
    return headers;
}

} // namespace

FormSection FormSection::Text(const QString& name, const QString& value)
{
    return {.name = name, .data = value.toUtf8()};
}

FormSection FormSection::File(const QString& name, const QByteArray& data, const QString& fileName,
                              const QString& contentType)
{
    // Filled by position, so it relies on the order in which FormSection declares its fields.
    return {name, data, fileName, contentType};
}

MultipartForm MultipartForm::Of(const QList<FormSection>& sections)
{
    // Random for each form, as the data is not searched for the divider, which would split a
    // section if it occurred there.
    MultipartForm form{.boundary = QUuid::createUuid().toString(QUuid::Id128)};
    const QByteArray divider = "--" + form.boundary.toLatin1();
    for (const FormSection& section : sections)
        form.body += divider + "\r\n" + HeadersOf(section) + "\r\n\r\n" + section.data + "\r\n";
    // Two more hyphens mark the end; a form without sections consists of this line alone.
    form.body += divider + "--\r\n";
    return form;
}

} // namespace ostrel
