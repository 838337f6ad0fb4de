#pragma once

#include "canvas/drop/LibraryDropCodes.h"
#include "canvas/view/SKTGraphicView.h"
#include "model/SKTGraphic.h"
#include "profile/DataCentre.h"

#include <QPointF>

#include <span>

#include <gtest/gtest.h>

// A form page of a field of every kind, each dropped from the object library onto the canvas: a required
// text field, an e-mail field that gives the mail's reply address, a paragraph, a multiple-choice group and
// a checkbox group of four options each, a bot check and a submit button. On a responsive page they stand
// in the columns of sections, one section a row. The canvas builds the fields: tests that include this link
// it.
namespace EveryFieldFormPage {

struct Drop {
    const char* code;
    QPointF point;
};

// Option buttons stand 30 points left of where their group is dropped.
inline const Drop kFixedLayout[] = {
    {"velk_textfield", {40, 20}},       {"velk_emailtextfield", {40, 120}}, {"velk_paragraph", {40, 220}},
    {"velk_multiplechoice", {440, 20}}, {"velk_checkboxes", {440, 280}},    {"velk_botchecker", {40, 460}},
    {"velk_submitbutton", {40, 560}},
};

// Sections of 300 points: each field dropped 10 points below the top padding of its column.
inline const Drop kResponsiveLayout[] = {
    {"velk_section2", {0, 0}},           {"velk_section2", {0, 300}},
    {"velk_section2", {0, 600}},         {"velk_section1", {0, 900}},
    {"velk_textfield", {100, 40}},       {"velk_multiplechoice", {700, 40}},
    {"velk_emailtextfield", {100, 340}}, {"velk_checkboxes", {700, 340}},
    {"velk_paragraph", {100, 640}},      {"velk_botchecker", {700, 640}},
    {"velk_submitbutton", {100, 940}},
};

inline std::shared_ptr<SKTGraphic> withText(const GraphicList& graphics, const QString& text,
                                            const QString& formType)
{
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (graphic->textString() == text && graphic->formType() == formType)
            return graphic;
    }
    return nullptr;
}

// Drops every field on the page the view shows, as the product lays pages out, and marks the text field
// required and the e-mail field as the reply address through the canvas's context-menu commands.
inline void addEveryField(SKTGraphicView& view)
{
    const std::span<const Drop> drops =
        DataCentre::profile().responsiveDesign ? std::span<const Drop>(kResponsiveLayout) : kFixedLayout;
    for (const Drop& drop : drops)
        ASSERT_TRUE(runLibraryDropCode(view, QString::fromLatin1(drop.code), drop.point)) << drop.code;
    const GraphicList graphics = view.graphics();
    const std::shared_ptr<SKTGraphic> name =
        withText(graphics, QStringLiteral("Text Field Placeholder"), QStringLiteral("text"));
    const std::shared_ptr<SKTGraphic> email =
        withText(graphics, QStringLiteral("yourname@example.com"), QStringLiteral("text"));
    ASSERT_TRUE(name && email);
    view.changeSelectionIndexes({int(graphics.indexOf(name))});
    view.makeFormMandatory();
    view.changeSelectionIndexes({int(graphics.indexOf(email))});
    view.markAsReplyTo();
    view.changeSelectionIndexes({});
}

} // namespace EveryFieldFormPage
