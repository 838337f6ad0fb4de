#pragma once

#include "platform/Accessors.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <memory>

class LabelTemplateHelper;
class SKTGraphic;
using GraphicList = QList<std::shared_ptr<SKTGraphic>>;

// A page's profile fields by key.
using ProfileDictionary = QMap<QString, QString>;

// The page's settings and working state: plain stored fields, X(type, getter, setter). Each starts empty,
// zero or off, except the page colour, which starts white.
#define SKT_DOCUMENT_FIELDS(X)                                                                               \
    /* Page identity and files */                                                                            \
    X(QString, pageName, setPageName)                                                                        \
    X(QString, pageOfficialName, setPageOfficialName)                                                        \
    X(QString, pageFileType, setPageFileType)           /* the product's document extension or "quarnel" */  \
    X(QString, pageFileExtension, setPageFileExtension) /* "html" or "php" */                                \
    X(QString, publishExt, setPublishExt)                                                                    \
    X(QString, pagePath, setPagePath)                   /* the page source file in the working folder */     \
    X(QString, tempSavePathLocal, setTempSavePathLocal) /* the folder the page's files are saved into */     \
    X(QString, openWebsiteFolderTempPath, setOpenWebsiteFolderTempPath)                                      \
    /* Set before opening a page of a website: it is read where it lies. The opening takes the folder */     \
    /* when the document has no window to ask, and clears it. */                                             \
    X(bool, openingFromWebsiteFlag, setOpeningFromWebsiteFlag)                                               \
    X(QString, openingWebsiteFolderPath, setOpeningWebsiteFolderPath)                                        \
    X(QString, mainTemplateName, setMainTemplateName)                                                        \
    X(std::shared_ptr<LabelTemplateHelper>, labelTemplateHelper, setLabelTemplateHelper)                     \
    X(bool, usingBootStrapFlag, setUsingBootStrapFlag)                                                       \
    /* Look, head and metadata */                                                                            \
    X(QColor, pageColor, setPageColor)                                                                       \
    X(QString, pageColorHexString, setPageColorHexString)                                                    \
    X(QString, metaKeywords, setMetaKeywords)                                                                \
    X(QString, metaDescription, setMetaDescription)                                                          \
    X(QString, customHeaderCode, setCustomHeaderCode)                                                        \
    X(QString, baseTemplateCustomHeaderCode, setBaseTemplateCustomHeaderCode)                                \
    X(QString, encodingType, setEncodingType) /* "UTF-8", "UTF-16" or "Win-1251" */                          \
    X(int, webPageWidth, setWebPageWidth)                                                                    \
    X(bool, webPageWidthManualFlag, setWebPageWidthManualFlag)                                               \
    X(int, centreFlag, setCentreFlag)                                                                        \
    X(int, useBaseTemplateFlag, setUseBaseTemplateFlag)                                                      \
    X(int, inheritMetadataFlag, setInheritMetadataFlag)                                                      \
    X(int, inheritCustomHeaderCodeFlag, setInheritCustomHeaderCodeFlag)                                      \
    X(int, inheritMetaDescriptionFlag, setInheritMetaDescriptionFlag)                                        \
    X(int, inheritMetaKeywordsFlag, setInheritMetaKeywordsFlag)                                              \
    X(bool, duplicateBasetemplateFlag, setDuplicateBasetemplateFlag)                                         \
    X(int, backgroundImageFlag, setBackgroundImageFlag)                                                      \
    X(QString, backgroundImageType, setBackgroundImageType) /* "PNG" or "JPG" */                             \
    X(QImage, backgroundImage, setBackgroundImage)                                                           \
    X(int, docSpecificFixedCanvasFlag, setDocSpecificFixedCanvasFlag)                                        \
    X(int, docSpecificPageWidth, setDocSpecificPageWidth)                                                    \
    X(int, docSpecificPageHeight, setDocSpecificPageHeight)                                                  \
    X(bool, mobileVersionFlag, setMobileVersionFlag)                                                         \
    X(QString, fullCSSString, setFullCSSString)                                                              \
    /* Web form */                                                                                           \
    X(QString, formRedirectURL, setFormRedirectURL)                                                          \
    X(QString, formSentResponse, setFormSentResponse)                                                        \
    X(QString, formRequiredResponse, setFormRequiredResponse)                                                \
    X(QString, formSubmitButtonValue, setFormSubmitButtonValue)                                              \
    X(QString, formEmailVerificationMsg, setFormEmailVerificationMsg)                                        \
    X(QString, formBotCheckerResponse, setFormBotCheckerResponse)                                            \
    X(QString, siteFeedbackEmail, setSiteFeedbackEmail)                                                      \
    X(QString, siteCCFeedbackEmail, setSiteCCFeedbackEmail)                                                  \
    X(QString, formEmailServer, setFormEmailServer)                                                          \
    X(QString, formEmailPort, setFormEmailPort)                                                              \
    X(QString, formEmailUsername, setFormEmailUsername)                                                      \
    X(QString, formEmailPassword, setFormEmailPassword)                                                      \
    X(int, grabIPFlag, setGrabIPFlag)                                                                        \
    X(int, formOrderLayoutOption, setFormOrderLayoutOption)                                                  \
    /* Saving */                                                                                             \
    X(bool, storeImageNowFlag, setStoreImageNowFlag)                                                         \
    X(bool, ignoreImageSaveErrorFlag, setIgnoreImageSaveErrorFlag)                                           \
    X(int, documentChangedCounter, setDocumentChangedCounter)                                                \
    X(int, FTPUploadFlag, setFTPUploadFlag) /* 999 while written for publishing, preview or source view */   \
    X(bool, loopThroughFlag, setLoopThroughFlag)                                                             \
    /* Publishing and mail */                                                                                \
    X(int, uploadCounter, setUploadCounter)                                                                  \
    X(bool, uploadDocumentsFlag, setUploadDocumentsFlag)                                                     \
    X(bool, uploadAllPagesFlag, setUploadAllPagesFlag)                                                       \
    X(bool, uploadImageFlag, setUploadImageFlag)                                                             \
    X(QString, connectionLog, setConnectionLog)                                                              \
    X(QString, sendMailResults, setSendMailResults)                                                          \
    X(QString, sendMailInCompleteString, setSendMailInCompleteString)                                        \
    X(QString, mailHeader, setMailHeader)                                                                    \
    X(QString, mailFooter, setMailFooter)                                                                    \
    X(QString, mailTooltipText, setMailTooltipText)                                                          \
    X(QImage, mailImage, setMailImage)                                                                       \
    X(QString, uploadTimeStampFolder, setUploadTimeStampFolder)                                              \
    X(bool, showCodeOnlyFlag, setShowCodeOnlyFlag)                                                           \
    X(QString, shareLink, setShareLink)                                                                      \
    X(QString, dropboxLink, setDropboxLink)                                                                  \
    X(QString, dbUserID, setDbUserID)

// Lists and sets that their users fill in place: getter (mutable and const) and setter. Each exists from
// the document's creation, so what is added to it is kept.
#define SKT_DOCUMENT_COLLECTIONS(X)                                                                          \
    X(ProfileDictionary, profileDictionary, setProfileDictionary)                                            \
    X(QSet<QString>, notSupportedFontSet, setNotSupportedFontSet)                                            \
    X(QStringList, formItemArray, setFormItemArray)   /* names of the page's form items */                   \
    X(GraphicList, slideshowArray, setSlideshowArray) /* the page's slideshows by slide show number */

// Lists and sets also hand out their contents for changing in place.
#define SKT_DOCUMENT_COLLECTION_ACCESSORS(Type, name, setter)                                                \
    Type& name()                                                                                             \
    {                                                                                                        \
        return m_##name;                                                                                     \
    }                                                                                                        \
    const Type& name() const                                                                                 \
    {                                                                                                        \
        return m_##name;                                                                                     \
    }                                                                                                        \
    VELK_SETTER(Type, name, setter)

// The page's settings and working state, which every part of the page document reads and changes: its
// identity and files, look, head and metadata, web form, saving, publishing and mail fields.
class PageSettings {
public:
    PageSettings();

    SKT_DOCUMENT_FIELDS(VELK_ACCESSORS)
    SKT_DOCUMENT_COLLECTIONS(SKT_DOCUMENT_COLLECTION_ACCESSORS)

    // The file type of a web-form page.
    static const QString kFormPageType;
    // A web-form page: its file type is "quarnel" or its page file a PHP one.
    bool isFormPage() const;
    // The extension the page document is saved under: the form file type for a form document, which is what
    // opens it again as a form page; the product's document extension for any other.
    QString documentExtension() const;

private:
#define SKT_DOCUMENT_MEMBER(Type, name, setter) Type m_##name{};
    SKT_DOCUMENT_FIELDS(SKT_DOCUMENT_MEMBER)
    SKT_DOCUMENT_COLLECTIONS(SKT_DOCUMENT_MEMBER)
#undef SKT_DOCUMENT_MEMBER
};
