#pragma once

#include <QObject>
#include <QPointer>

class CanvasContext;
class SectionEditorWindowController;

// The section grid window of the canvas, made on first use and kept for the canvas's life: filled from
// the selected section (selectedTable) and opened window-modal; Save writes the column count, the widths
// and the responsive counts back into the section and fits its objects into their cells.
class SectionGridWindow : public QObject {
public:
    explicit SectionGridWindow(CanvasContext& canvas);
    ~SectionGridWindow() override;

    bool showSectionEditorFlag();
    void configureSectionWindowController();
    void saveSectionEditorWindowController();
    void hideSectionEditorWindowController();
    SectionEditorWindowController* sectionEditorWindowController() const;

private:
    CanvasContext& m_canvas;
    QPointer<SectionEditorWindowController> m_sectionEditorWindowController;
};
