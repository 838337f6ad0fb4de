// Times the contacts sheet over a contact folder of that many people, one vCard file each with a home and a
// work address: how long showing the sheet keeps the window waiting, and how long until the people are
// listed. Each count runs three times; the folder is made once per count.
//
//   ContactsSheetBench [people...=1000]
#include "BenchTiming.h"

#include "platform/contacts/ContactStore.h"
#include "platform/contacts/PeoplePickerView.h"
#include "print/ContactViewController.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Person 7 goes into person00007.vcf with UID person-7 and the postal codes 60007 and 61007. Names
// and UIDs follow the index, so they stay distinct, while the codes start again after 9999 people:
// person 9999 has 60000 like person 0. A file that can't be opened ends the whole process, since a
// smaller folder would make the times meaningless.
void writePeople(const QString& folder, int people)
{
    QDir().mkpath(folder);
    for (int i = 0; i < people; ++i) {
        QFile file(QDir(folder).filePath(QStringLiteral("person%1.vcf").arg(i, 5, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "ContactsSheetBench: %s could not be written\n",
                         qPrintable(file.fileName()));
            std::exit(1);
        }
        file.write(
            QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:person-%1\r\nFN:Person %1\r\nN:%1;Person;;;\r\n"
                           "EMAIL:p%1@example.com\r\nADR;TYPE=home:;;%1 Main St;Springfield;IL;%2;USA\r\n"
                           "ADR;TYPE=work:;;%1 High St;Shelbyville;IL;%3;USA\r\nEND:VCARD\r\n")
                .arg(i)
                .arg(60000 + i % 9999)
                .arg(61000 + i % 9999)
                .toUtf8());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (counts.isEmpty())
        counts = {1000};
    QWidget window;
    window.resize(800, 600);
    window.show();
    std::printf("%-8s %14s %14s\n", "people", "shown (ms)", "listed (ms)");
    for (const int people : counts) {
        // Lives for one count only, so the files of a larger count never mix with those of the
        // next.
        QTemporaryDir home;
        const QString folder = QDir(home.path()).filePath(QStringLiteral("contacts"));
        writePeople(folder, people);
        Bench::Times shown;
        Bench::Times listed;
        for (int run = 0; run < 3; ++run) {
            // Store and sheet are built anew for each run, before the clock starts. The store is
            // declared first and so outlives the sheet.
            ContactStore store(folder);
            ContactViewController sheet(store, &window);
            QElapsedTimer clock;
            clock.start();
            sheet.showSheet();
            // Handles the events that showing the sheet has queued, so their cost counts as time
            // the window waits.
            QApplication::processEvents();
            shown.add(double(clock.nsecsElapsed()) / 1e6);
            while (sheet.isReading())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            // The clock was not restarted, so this time includes the shown time: 40 ms to show and
            // 300 ms more of reading give 340.
            listed.add(double(clock.nsecsElapsed()) / 1e6);
            // A person is one top-level item, whatever the number of addresses.
            if (sheet.peoplePickerView()->topLevelItemCount() != people) {
                std::fprintf(stderr, "ContactsSheetBench: %d people listed of %d\n",
                             sheet.peoplePickerView()->topLevelItemCount(), people);
                return 1;
            }
            sheet.cancelModalSheet();
        }
        std::printf("%-8d %14.1f %14.1f\n", people, shown.median(), listed.median());
    }
    return 0;
}
