#pragma once

#include "codegen/CodeWidgetHelper.h"

class SKTLine;

// What draws a line on a generated page, which its style rule alone does not: a picture of the line as the
// canvas draws it (stroke, dashes, opacity and arrow heads), over the area its ink covers. Web pages carry it
// as inline SVG. A mail carries it as a PNG picture of the canvas's own drawing, since mail readers drop
// SVG and style sheets but show pictures; the picture travels inside the page, and the mail sender gives it
// a part of its own.
namespace LineElementCode {

// Like every object of a page, the line is drawn where its rule places it: its end points in whole pixels,
// where the page reader puts it back, so a page saved again after it was opened is the same.

// The line where the canvas has it on the stored page, stacked by its layer: one body line, which the page
// reader passes over (the line comes back from its rule). Empty when the line draws nothing.
QString absoluteBody(SKTLine& line, int number, int layer, const QString& position);

// The line's record for the responsive page: outside every section at its canvas place; placed in a section
// column, drawn across the column's width, so it lies where the canvas has it within the column and keeps
// to it as the column narrows. Its rectangle is empty when the line draws nothing.
CodeWidgetHelper generateLineCode(SKTLine& line, int number, int layer);

} // namespace LineElementCode
