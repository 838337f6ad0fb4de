#pragma once

#include "window/sheets/AddNewPageViewController.h"

#include <QObject>
#include <QPointer>

#include <functional>

class PageList;
class QWidget;
struct NewPageChoice;

// The add-new sheet as the window sets it up for each kind of new page, the checks of the name the user
// gives, and the hand-over to the page creation. Each set-up makes a new sheet, kept until the next one.
class AddNewPageSheet : public QObject {
public:
    // Makes the page the sheet describes.
    using PageMaker = std::function<void(const NewPageChoice& choice)>;
    // The sheets open over `window`; the page list saves the open page first and names the new one.
    AddNewPageSheet(QWidget& window, PageList& pages, PageMaker makePage);

    // The four ways the sheet is set up.
    enum class Setup { BlankPage, FromTemplate, FormPage, BaseTemplate };
    void showAddNewPageWindow();
    void showAddNewFromTemplateWindow();
    void showAddNewFormWindow();
    void showAddBaseTemplateWindow();
    // The sheet of the last set-up; none before the first.
    AddNewPageViewController* addNewPageViewController() const { return m_addNewPageViewController; }
    // A sheet that is never shown, for a page added straight from the template chooser under the name.
    void prepareDirectAddNewPage(const QString& fileName);
    void addNewDirectlyFromTemplate();
    // The template chooser's pick for a new page: its file name and category folder.
    void saveNewPageAndChooseTemplate(const QString& templateFileName, const QString& categoryFolder);
    void cancelAddNewPageWindowControllerSheet();
    void saveNewPage();
    // True when a page may be created under the file name (with extension); else shows why not, over the
    // window of the field the name was typed in (which then has the keyboard), or over the document window.
    bool runNewFileCreationChecks(const QString& fileName, QWidget* field = nullptr);

private:
    void showAddNewSheet(Setup setup);
    // The checks of the name the sheet holds (typed, or the one it was given), before the sheet goes on.
    bool sheetNameAccepted();

    QWidget& m_window;
    PageList& m_pageList;
    const PageMaker m_makePage;
    QPointer<AddNewPageViewController> m_addNewPageViewController;
};
