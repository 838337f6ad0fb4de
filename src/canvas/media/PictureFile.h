#pragma once

#include <QImage>
#include <QString>

class QWidget;

// Pictures read from the files the user chose.
namespace PictureFile {

// The picture in the file, turned upright by its orientation tag. A file that holds no readable picture, or
// one larger than a page may hold (a page with it could not be opened again), gives a null picture and is
// refused with an alert naming the file and the reason.
QImage readOrRefuse(const QString& path, QWidget* parent);

// "PNG" for a file with the extension "png" or "PNG", "JPG" for every other file.
QString typeOfPath(const QString& path);

} // namespace PictureFile
