#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <array>

// The choices of the page settings window that are segmented controls. The window's outlet of each is named
// in kPageSettingsSegments.
enum class PageSettingsSegment { PageWidth, Encoding, ImageType, ImageMaxSize, BackgroundQuality, Count };

// One segmented control: the value of each segment, the segment shown for a value none has (-1 leaves the
// control as it is), and the value saved for a segment beyond the list (invalid: the value stays).
struct PageSettingsSegmentTable {
    PageSettingsSegment segment;
    const char* outlet;
    QStringList labels;
    QVariantList values;
    int segmentForOther;
    QVariant valueForOther;

    // The segment a stored value selects.
    int segmentFor(const QVariant& value) const;
    // The value the selected segment saves; invalid when the value stays as it is.
    QVariant valueFor(int segment) const;
};

// The five controls, in PageSettingsSegment order.
const std::array<PageSettingsSegmentTable, size_t(PageSettingsSegment::Count)>& pageSettingsSegmentTables();
const PageSettingsSegmentTable& pageSettingsSegmentTable(PageSettingsSegment segment);

// What the page settings window shows and what it hands back when saved: the page's fields as text, the
// segments chosen, the boxes ticked and the base-template switches.
struct PageSettingsValues {
    QString pageTitle;
    QString fileName;
    bool fileNameEditable = false;
    QString publishExt;
    QString fileExtension;
    QString metaKeywords;
    QString metaDescription;
    QString headerCode;
    QString baseHeaderCode;
    QString pageWidth;
    // The base template's metadata, which the inherit switch puts into the fields.
    QString baseTemplateMetaKeywords;
    QString baseTemplateMetaDescription;
    std::array<int, size_t(PageSettingsSegment::Count)> segments{-1, -1, -1, -1, -1};
    bool retina = false;
    bool centre = false;
    bool useBaseTemplate = false;
    bool inheritMetadata = false;
    bool inheritCustomHeaderCode = false;
    // The website holds a base template page.
    bool baseTemplateExists = false;

    int& segment(PageSettingsSegment which) { return segments[size_t(which)]; }
    int segment(PageSettingsSegment which) const { return segments[size_t(which)]; }
};
