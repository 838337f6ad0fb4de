#pragma once

#include "window/sheets/WebsiteSettingsRow.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>

class FavIconView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class VelkNSButton;

// The website settings sheet ("Website Preferences"): the website's title, description and favicon over a
// table of one row per page with its title, file name, publishing extension and base-template switches,
// and buttons that reorder, delete and duplicate rows. The rows are the sheet's own; the document window
// fills the sheet and carries out a save. Columns past the first three, and the site's own controls,
// are shown only for products with full website settings.
class WebsiteSettingsWindowController : public QDialog {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 100;
    using Row = std::shared_ptr<WebsiteSettingsRow>;

    explicit WebsiteSettingsWindowController(QWidget* parent = nullptr);

    // The rows of the tiles, made anew; the table is reloaded.
    void setSiteIconArray(const QList<VelkNSButton*>& tiles);
    // Tells whether a page file name (without extension) is taken in the project folder; a copy's name is
    // one that neither the folder nor a row has.
    void setNameTaken(std::function<bool(const QString& name)> taken) { m_nameTaken = std::move(taken); }
    // The rows while the sheet is open; none once it has closed, which lets go of them and of their cells.
    QList<Row> rows() const { return m_rows; }
    // The identifiers of the columns shown, in order.
    QStringList columnIdentifiers() const { return m_columns; }
    // The file name field of the row, scrolled into sight; none where the table shows no file names.
    QLineEdit* fileNameField(int row) const;

    // ---- Row buttons: each works on the rows whose select switch is on and reloads the table.
    void moveSelectedButtonsUp();
    void moveSelectedButtonsDown();
    void updateDeletedButtons();
    void updateDuplicateButtons();
    // The base-template switch of the row went on or off: its other two switches follow it.
    void checkSwitchStates(int row);
    void reloadData();

    // ---- Outlets
    QLineEdit* websiteTitleTextField() const { return m_websiteTitleTextField; }
    QLineEdit* websiteDescriptionTextField() const { return m_websiteDescriptionTextField; }
    QLabel* websiteTitleLabel() const { return m_websiteTitleLabel; }
    QLabel* websiteDescriptionLabel() const { return m_websiteDescriptionLabel; }
    QLabel* websiteFavIconLabel() const { return m_websiteFavIconLabel; }
    FavIconView* favIconImageView() const { return m_favIconImageView; }
    QTableWidget* tableView() const { return m_tableView; }
    // Shown in products that title their pages by their records, whose titles the table shows only.
    QLabel* pageTitleNoteLabel() const { return m_pageTitleNoteLabel; }
    QPushButton* saveButton() const { return m_saveButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* deleteButton() const { return m_deleteButton; }
    QPushButton* duplicateButton() const { return m_duplicateButton; }
    QPushButton* moveUpButton() const { return m_moveUpButton; }
    QPushButton* moveDownButton() const { return m_moveDownButton; }

private:
    // The row buttons can be pressed while a row's select switch is on: pressed with none on, they would do
    // nothing and say nothing.
    void enableRowButtons();
    // Makes the cells of the row, which the table has.
    void fillRow(int row);
    // The page numbers of the rows from `first` on, which rows added above have moved.
    void renumberRowsFrom(int first);
    QWidget* viewForColumn(const QString& column, int row);
    QWidget* pageView(const Row& row, int index);
    QWidget* switchesView(const Row& row, const QString& column, int index);
    bool isBaseTemplateRow(const WebsiteSettingsRow& row) const;
    // The rows and their cells go, and the memory they held goes back to the system once the cells are gone.
    void releaseRows();

    QList<Row> m_rows;
    // By the file name copied: the number its next copy's name tries first.
    QHash<QString, int> m_nextCopyNumber;
    QStringList m_columns;
    std::function<bool(const QString& name)> m_nameTaken;
    QLineEdit* m_websiteTitleTextField = nullptr;
    QLineEdit* m_websiteDescriptionTextField = nullptr;
    QLabel* m_websiteTitleLabel = nullptr;
    QLabel* m_websiteDescriptionLabel = nullptr;
    QLabel* m_websiteFavIconLabel = nullptr;
    FavIconView* m_favIconImageView = nullptr;
    QTableWidget* m_tableView = nullptr;
    QLabel* m_pageTitleNoteLabel = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_duplicateButton = nullptr;
    QPushButton* m_moveUpButton = nullptr;
    QPushButton* m_moveDownButton = nullptr;
};
