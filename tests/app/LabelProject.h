#pragma once

#include "document/core/PrintSheetCanvas.h"
#include "document/facade/SKTDocument.h"
#include "model/SKTText.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/LabelTemplateHelper.h"
#include "window/pages/ProjectFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

// A project folder of label pages as the label products' users make them: one page of a text box designed on
// the sheet, copied `labels` times, listed in the page order. Run as the product whose profile is set up;
// `workFolder` is where the page is made before it is saved.
inline void saveLabelProject(const QString& folder, const QString& sheet, int labels,
                             const QString& workFolder)
{
    QDir().mkpath(folder);
    QDir().mkpath(workFolder);
    const QString extension = DataCentre::profile().documentExtension;
    const QString first = QDir(folder).filePath(QStringLiteral("label01.") + extension);
    {
        SKTDocument page;
        page.setTempSavePathLocal(workFolder);
        page.setPageFileExtension(QStringLiteral("html"));
        page.canvasState() = PageCanvasState::ofLaunchProfile();
        PrintSheetCanvas::apply(page, page.canvasState().grabLabelHelper(sheet));
        auto avery = std::make_shared<LabelTemplateHelper>();
        avery->setBrand(QStringLiteral("Avery"));
        avery->setTemplateNumber(QStringLiteral("5165"));
        avery->setTemplateDescription(sheet);
        page.setLabelTemplateHelper(avery);
        auto box = std::make_shared<SKTText>();
        box->initWithProperties({{QStringLiteral("bounds"), Format::rect(QRectF(40, 40, 600, 120))},
                                 {QStringLiteral("slideShowNumber"), QStringLiteral("-99")},
                                 {QStringLiteral("opacity"), QStringLiteral("1.0")},
                                 {QStringLiteral("textString"), QStringLiteral("Jar of plum jam")},
                                 {QStringLiteral("textType"), QStringLiteral("Text")},
                                 {QStringLiteral("fontFamily"), QStringLiteral("Lato")},
                                 {QStringLiteral("fontSize"), QStringLiteral("48")}});
        page.insertGraphics({box}, {0});
        ASSERT_TRUE(page.saveThisPage(first, 0).ok());
    }
    QStringList order{QFileInfo(first).fileName()};
    for (int label = 2; label <= labels; ++label) {
        order.append(QStringLiteral("label%1.").arg(label, 2, 10, QLatin1Char('0')) + extension);
        ASSERT_TRUE(QFile::copy(first, QDir(folder).filePath(order.last())));
    }
    ASSERT_TRUE(ProjectFolder::writeOrderIndex(folder, order));
}
