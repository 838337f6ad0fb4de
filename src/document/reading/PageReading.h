#pragma once

#include "model/records/ElementRecord.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class FormElementRecords;
class PageContent;
class PageObjectRule;
class PageSettings;
class TransformView;
class myTextView;
struct PageRecords;
struct SnippetTextContent;
using myTextViewList = QList<std::shared_ptr<myTextView>>;
using TransformViewList = QList<std::shared_ptr<TransformView>>;

// Reading a stored page back into element records and page settings, and the names and files of the
// page's images while it is read. It fills the element records it is given and makes form fields through
// the form element records; the loader throws PageReadError for a page it cannot read.
class PageReading {
public:
    PageReading(PageContent& content, PageRecords& pageRecords, FormElementRecords& formElements);

    // The element records of the page text, highest stacking number first; fills pageRecords() and the
    // page settings it reads, and notSupportedFontSet with the families this machine lacks.
    ElementRecordList presentObjects(const QString& source, const QString& pageName,
                                     const QString& folderPath, const QString& templateName,
                                     const QString& pagePath);
    PageRecords& pageRecords() { return m_pageRecords; }
    PageSettings& settings() { return m_settings; }
    FormElementRecords& formElements() { return m_formElements; }
    // The families of notSupportedFontSet the default font replaces, by name.
    QStringList replacedFontFamilies() const;
    std::shared_ptr<myTextView> generateATextView(const PageObjectRule& rule, const QString& pageName);
    static QString parseForItemTypeString(const PageObjectRule& rule, const QString& key,
                                          const QString& fallback);
    // The primary response address a stored form page names, read as opening the page reads it; empty when
    // it names none or cannot be read.
    static QString formResponseAddress(const QString& pageText);
    static int parseForItemTypeInt(const PageObjectRule& rule, const QString& key, int fallback);
    static float parseForItemTypeFloat(const PageObjectRule& rule, const QString& key, float fallback);
    static SnippetTextContent grabTextContent(const QStringList& bodyLines, const myTextViewList& records,
                                              const QString& classPrefix);
    // The picture of an image in the page folder (the page file path without extension); null when none.
    static QImage retrieveImageFile(const QString& pagePath, const QString& imageName,
                                    const QString& imageType);
    void transferImageFilesForNewName(const QString& oldName, const QString& newName,
                                      const QString& extension);
    // Names among the page's images and the extra records, which are not on the page yet.
    QString getNextImageName(const TransformViewList& extraImages) const;
    bool isImageNameAlreadyInUse(const TransformView& image, const TransformViewList& extraImages) const;
    // Each of the records whose name another image already uses takes the next free name, with copies of
    // its files under that name; the page then counts as changed.
    void settleImageNames(const TransformViewList& images);

private:
    PageContent& m_content;
    PageSettings& m_settings;
    PageRecords& m_pageRecords;
    FormElementRecords& m_formElements;
};
