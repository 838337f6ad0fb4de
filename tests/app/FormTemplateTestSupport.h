#pragma once

#include "HtmlParsing.h"
#include "TemplateTestSupport.h"

#include "document/facade/SKTDocument.h"

#include <QTest>

// A product that designs forms, launched as a new user meets it: forms made from the templates of its
// chooser, and the controls of a served form as a browser posts them.

// One control of the served form as a browser posts it.
struct Control {
    QString name;
    QString type;
    QString value;
};

inline QList<Control> controlsOf(const QByteArray& html)
{
    QList<Control> controls;
    const qsizetype inputs = htmlTexts(html, "//form//input").size();
    for (qsizetype i = 1; i <= inputs; ++i) {
        const auto attribute = [&](const char* name) {
            return htmlTexts(html, QStringLiteral("(//form//input)[%1]/@%2")
                                       .arg(i)
                                       .arg(QLatin1String(name))
                                       .toUtf8()
                                       .constData())
                .value(0);
        };
        controls.append({attribute("name"), attribute("type").toLower(), attribute("value")});
    }
    for (const QString& name : htmlTexts(html, "//form//textarea/@name"))
        controls.append({name, QStringLiteral("textarea"), QString()});
    return controls;
}

// The application launched as the product, and new forms from its chooser.
class FormDesignerAppTest : public TemplateAppTest {
protected:
    // The templates the chooser offers: category and file name.
    QList<QPair<QString, QString>> offeredTemplates()
    {
        openChooser();
        QList<QPair<QString, QString>> offered;
        for (const TemplateIconButton* thumbnail : chooser().thumbnails())
            offered.append({thumbnail->categoryFolder(), thumbnail->fileName()});
        cancelChooser();
        return offered;
    }

    void cancelChooser() { QTest::mouseClick(chooserWindow().cancelButton(), Qt::LeftButton); }

    // A new form from the template, as New, the chooser and its Select button make it, kept in `folder` (a
    // single document under the template's name, or `savedAs`).
    SKTDocument* newFormFrom(const QPair<QString, QString>& chosen, const QString& folder,
                             const QString& savedAs = QString())
    {
        const QList<SKTDocument*> before = delegate->documentController().documents();
        openChooser();
        TemplateIconButton* thumbnail = nullptr;
        for (TemplateIconButton* candidate : chooser().thumbnails()) {
            if (candidate->categoryFolder() == chosen.first && candidate->fileName() == chosen.second)
                thumbnail = candidate;
        }
        if (!thumbnail)
            return nullptr;
        QTest::mouseClick(thumbnail, Qt::LeftButton);
        const bool single = DataCentre::profile().singleDocumentMode;
        if (!single)
            panels.choose({folder});
        QTest::mouseClick(chooserWindow().selectButton(), Qt::LeftButton);
        SKTDocument* made = nullptr;
        for (SKTDocument* document : delegate->documentController().documents()) {
            if (!before.contains(document))
                made = document;
        }
        // A single document starts untitled; its first save asks where to keep it, as a form document.
        if (made && single) {
            QDir().mkpath(folder);
            panels.choose({QDir(folder).filePath(savedAs.isEmpty() ? chosen.second : savedAs)});
            made->saveDocumentWithDelegate();
            EXPECT_EQ(panels.lastAllowedTypes(), QStringList{QStringLiteral("quarnel")});
            EXPECT_TRUE(panels.lastNameFieldValue().endsWith(QStringLiteral(".quarnel")))
                << panels.lastNameFieldValue().toStdString();
        }
        return made;
    }
};
