#pragma once

#include "model/NoNumber.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// One object of a designed page, before it becomes a graphic of the page document.
struct Piece {
    enum Kind { Text, Box, Oval, Line, Picture, Field, Section };
    Kind kind = Text;
    QRectF frame; // a line runs from the top left to the bottom right corner
    QString text;
    QString font = QStringLiteral("Lato");
    int size = 15;
    QColor color = QColor(QStringLiteral("#333333"));
    QColor fill = Qt::transparent;
    QColor border = Qt::transparent;
    QString align = QStringLiteral("left");
    int radius = 0;
    QString picture; // a kind of Pictures::draw
    QList<QColor> palette;
    // A form field (Field): its kind ("text", "email", "paragraph", "choice", "checkboxes" or "submit") and
    // the options of a choice or checkbox group. `text` is its label (the caption of a submit button),
    // `color` and `font` the labels', `border` the inputs' outline; the field takes the frame's width.
    QString field;
    QStringList options;
    // A section of a responsive page (Section): its number of columns of equal width, filled with `fill`.
    // The pieces after it whose top left corner lies in one of its columns go into that column.
    int columns = 1;
    // The group the piece moves with (a chart's node: its shape and the labels on it), or none.
    int group = kNoNumber;
};

struct PageDesign {
    QSizeF size;
    QColor background = Qt::white;
    QList<Piece> pieces; // back to front
};

// The layouts the designs of the source file name ("web", "mail", "responsiveMail", "form", "label", "flyer",
// "card", "chart", "recipe", "responsiveBlank", "blank"), filled with a design's texts, colours and picture.
// Sizes not given by the design come from `pageSize`, which is the size of one section for the responsive
// recipes.
namespace PageRecipes {

PageDesign make(const QJsonObject& design, const QList<QColor>& palette, const QSizeF& pageSize);

// Where the pieces of a form field go in its frame: its label on top with the input under it, or a group
// label with one row per option below, the option's button left of the option's label.
namespace FieldLayout {
constexpr double kLabelHeight = 30;
constexpr double kInputTop = 32;
constexpr double kOptionStep = 36;
constexpr double kOptionIndent = 30;
QRectF labelFrame(const QRectF& field);
QRectF inputFrame(const QRectF& field);
// The label of option `number`, counted from 1.
QRectF optionFrame(const QRectF& field, int number);
// The height of a field of the kind with so many options.
double height(const QString& kind, int options);
} // namespace FieldLayout

} // namespace PageRecipes
