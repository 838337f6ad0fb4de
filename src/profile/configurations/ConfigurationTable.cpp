/*
 * Turns one column of a product table into field values on a ProductProfile, and loads product
 * icons. apply finds the column by display name and walks the rows from top to bottom, handing
 * each cell to assignProfileField. That function settles empty cells and steps itself, then
 * matches the field name and lets assignValue check the cell's kind against the field's type. Row
 * order matters, since steps and list builders see the profile as the rows above left it.
 */
#include "profile/configurations/ConfigurationTable.h"

#include "platform/Bundle.h"

#include <QPainter>
#include <QSvgRenderer>

#include <type_traits>

namespace Configurations {

// Needed because a bare string converts to a Text cell, which an image field refuses. The cell
// keeps just the pointer, so the name must outlive it, as a string literal does.
ProfileCell ProfileCell::image(const char* resourceName)
{
    ProfileCell cell;
    cell.kind = Image;
    cell.text = resourceName;
    return cell;
}

// No constructor takes a StepFunction, so a step has to be wrapped here.
ProfileCell ProfileCell::run(StepFunction function)
{
    ProfileCell cell;
    cell.kind = Step;
    cell.step = function;
    return cell;
}

QImage productImageNamed(const QString& resourceName, int size)
{
    const QString drawing = Bundle::main().pathForResource(resourceName, QStringLiteral("svg"), QStringLiteral("icons"));
    if (!drawing.isNull()) {
        QSvgRenderer renderer(drawing);
        // A drawing that cannot be loaded falls through to the image types below.
        if (renderer.isValid()) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialised pixels, which would show wherever the drawing
            // paints nothing.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            return image;
        }
    }
    for (const char* type : {"png", "icns", "jpg", "tiff"}) {
        const QString path = Bundle::main().pathForResource(resourceName, QString::fromLatin1(type));
        if (!path.isNull())
            return QImage(path);
    }
    return {};
}

namespace {

template <typename T> bool assignValue(T& field, const ProfileCell& cell, const ProductProfile& profile)
{
    using Kind = ProfileCell::Kind;
    if constexpr (std::is_same_v<T, bool>) {
        // A bool takes 0 or 1; a 2 is refused and the field keeps its value.
        if (cell.kind != Kind::Integer || (cell.integer != 0 && cell.integer != 1))
            return false;
        field = cell.integer == 1;
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        if (cell.kind != Kind::Integer)
            return false;
        field = int(cell.integer);
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        // Whole numbers fit as well: a cell written 1 gives 1.0f, while an int field refuses 1.0.
        if (cell.kind != Kind::Real && cell.kind != Kind::Integer)
            return false;
        field = cell.kind == Kind::Real ? float(cell.real) : float(cell.integer);
        return true;
    } else if constexpr (std::is_same_v<T, QString>) {
        if (cell.kind != Kind::Text)
            return false;
        field = QString::fromUtf8(cell.text);
        return true;
    } else if constexpr (std::is_same_v<T, QStringList>) {
        if (cell.kind != Kind::List)
            return false;
        field = cell.list(profile);
        return true;
    } else if constexpr (std::is_same_v<T, ProductImage>) {
        if (cell.kind != Kind::Image)
            return false;
        // Drawn when first asked for: the launch does not wait for it.
        field = ProductImage::named(QString::fromUtf8(cell.text));
        return true;
    } else {
        return false; // object lists and entries are filled by steps
    }
}

} // namespace

bool assignProfileField(ProductProfile& profile, const QString& field, const ProfileCell& cell)
{
    if (cell.kind == ProfileCell::Unset)
        return true;
    // Tested before the name is looked up, so a step's row may carry a label that is no field,
    // such as "apply print sheet".
    if (cell.kind == ProfileCell::Step) {
        cell.step(profile);
        return true;
    }
#define VELK_ASSIGN_PROFILE_FIELD(type, name)                                                                \
    if (field == QLatin1String(#name))                                                                       \
        return assignValue(profile.name, cell, profile);
    VELK_PROFILE_FIELDS(VELK_ASSIGN_PROFILE_FIELD)
    VELK_PROFILE_RUNTIME_FIELDS(VELK_ASSIGN_PROFILE_FIELD)
    VELK_PROFILE_PRODUCT_TRAITS(VELK_ASSIGN_PROFILE_FIELD)
#undef VELK_ASSIGN_PROFILE_FIELD
    return false;
}

bool ConfigurationTable::apply(const QString& displayName, ProductProfile& profile) const
{
    const qsizetype column = displayNames.indexOf(displayName);
    if (column < 0)
        return false;
    for (const ConfigurationRow& row : rows) {
        // A row may be shorter than the column list; its missing cells act as empty ones.
        if (column < qsizetype(row.cells.size()))
            assignProfileField(profile, row.field, row.cells[size_t(column)]);
    }
    return true;
}

} // namespace Configurations
