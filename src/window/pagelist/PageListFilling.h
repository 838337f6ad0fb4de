#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class FillingKeys;
class QLabel;
class QWidget;

// The turns a page list gives the window system while it reads the pages of a website folder: between two
// pages, now and then, the windows paint and the list's summary counts the pages read so far, as a merge
// counts its copies. What the user types or clicks waits for the end of the reading (the keys the turns let
// in are held by the list's FillingKeys), and the window is not closed from under it.
class PageListFilling : public QObject {
public:
    // `keys`: those of the list's filling, told of every page read; none outside one.
    PageListFilling(QWidget& window, QLabel& summary, int total, const QString& projectPath,
                    FillingKeys* keys);
    ~PageListFilling() override;
    PageListFilling(const PageListFilling&) = delete;
    PageListFilling& operator=(const PageListFilling&) = delete;

    // So many pages are read whole by now.
    void pagesRead(int read);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    QLabel& m_summary;
    const int m_total;
    const QString m_projectPath;
    FillingKeys* const m_keys;
    bool m_turnNow;
    QElapsedTimer m_sinceTurn;
};
