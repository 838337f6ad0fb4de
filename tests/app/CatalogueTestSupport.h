#pragma once

#include "document/format/PageText.h"
#include "support/HandMadePicture.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

#include <memory>

// A written catalogue page read back by libxml2's HTML parser, asked by XPath.
class ParsedPage {
public:
    explicit ParsedPage(const QString& path)
    {
        const QByteArray bytes = PageText::read(path).toUtf8();
        m_document.reset(htmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, "UTF-8",
                                        HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET));
    }
    bool isValid() const { return m_document != nullptr; }

    // The text content of every node the expression selects (attributes give their values).
    QStringList texts(const char* expression) const
    {
        QStringList result;
        if (!m_document)
            return result;
        std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(
            xmlXPathNewContext(m_document.get()), xmlXPathFreeContext);
        std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> found(
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression), context.get()), xmlXPathFreeObject);
        if (!found || !found->nodesetval)
            return result;
        for (int i = 0; i < found->nodesetval->nodeNr; ++i) {
            xmlChar* content = xmlNodeGetContent(found->nodesetval->nodeTab[i]);
            result << QString::fromUtf8(reinterpret_cast<const char*>(content));
            xmlFree(content);
        }
        return result;
    }

private:
    struct Free {
        void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
    };
    std::unique_ptr<xmlDoc, Free> m_document;
};

inline void writeBytes(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.resize(size);
}

// A photo of the format its extension names, `padding` bytes longer than the smallest so that the photos
// of a folder differ.
inline void writePhoto(const QString& path, qint64 padding = 0)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(HandMadePicture::onePixelPhoto(path) + QByteArray(padding, '\0'));
}

inline void setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(time, QFileDevice::FileModificationTime);
}
