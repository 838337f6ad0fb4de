/*
 * Implements the page helpers on top of the accessors the document supplies. Single-graphic
 * operations pass through the list operations, so they share their undo recording, and the naming
 * helpers feed the page folder's path.
 */
#include "document/core/PageContent.h"

#include "document/core/GraphicClasses.h"
#include "model/SKTGraphic.h"

#include <QDir>
#include <QFileInfo>

IndexSet firstIndexes(qsizetype count)
{
    IndexSet indexes;
    for (int i = 0; i < int(count); ++i)
        indexes.insert(i);
    return indexes;
}

void PageContent::insertGraphic(const std::shared_ptr<SKTGraphic>& graphic, int index)
{
    insertGraphics({graphic}, {index});
}

void PageContent::removeGraphicAtIndex(int index)
{
    removeGraphicsAtIndexes({index});
}

void PageContent::addInGraphics(const std::shared_ptr<SKTGraphic>& graphic)
{
    // An index equal to the list's size places the graphic after the last one.
    insertGraphic(graphic, int(graphics().size()));
}

GraphicList PageContent::graphicsWithClass(const QString& className) const
{
    GraphicList members;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics()) {
        if (graphic && GraphicClasses::isKindOfClass(*graphic, className))
            members.append(graphic);
    }
    return members;
}

QString PageContent::createFileName() const
{
    // Only the last suffix is dropped: "shop.v2.html" gives "shop.v2".
    if (!fileLocation().isEmpty())
        return QFileInfo(fileLocation()).completeBaseName();
    if (!settings().mainTemplateName().isEmpty())
        return settings().mainTemplateName();
    return QStringLiteral("untitled");
}

QString PageContent::pageFolderPath() const
{
    // QDir would take an empty path for the current directory.
    if (settings().tempSavePathLocal().isEmpty())
        return {};
    return QDir(settings().tempSavePathLocal()).filePath(settings().pageName());
}

QString PageContent::preparePageFolder()
{
    // The name must be set before the path is built, since it forms the path's last part.
    if (settings().pageName().isEmpty())
        settings().setPageName(createFileName());
    const QString folder = pageFolderPath();
    if (folder.isEmpty()) {
        qWarning("The page has no folder to save into");
        return {};
    }
    // The working folder above it may have been removed while the page was open: it is made again, and
    // the save writes the page into it from memory.
    if (!QDir().mkpath(folder))
        qWarning("The page folder %s could not be made", qPrintable(folder));
    // The path is returned even when mkpath failed, so a non-empty answer does not prove that the
    // folder exists.
    return folder;
}
