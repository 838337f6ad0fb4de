#include "platform/HandedCall.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

// Under the thread sanitizer (scripts/test --thread-sanitize) these tests are the ones that tell: a call
// handed to Qt's pool reads what its starter wrote just before, its own copy of its captures and what they
// lead to, while the pool's threads are busy and take each task from the queue as they are done with the one
// before. Anywhere else they check that the call comes out as it went in.
namespace {

constexpr int kTasks = 200;

TEST(HandedCallTest, APoolTaskReadsWhatItsStarterWroteJustBefore)
{
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    QList<QFuture<qint64>> sums;
    for (int task = 0; task < kTasks; ++task) {
        auto numbers = std::make_shared<std::vector<int>>(64);
        std::iota(numbers->begin(), numbers->end(), task);
        const QString name = QStringLiteral("task %1").arg(task);
        sums.append(QtConcurrent::run(&pool, HandedCall([numbers, name] {
            return std::accumulate(numbers->cbegin(), numbers->cend(), qint64(0)) + name.size();
        })));
    }
    for (int task = 0; task < kTasks; ++task) {
        const qint64 expected = 64 * qint64(task) + 63 * 64 / 2 + QStringLiteral("task %1").arg(task).size();
        EXPECT_EQ(sums[task].result(), expected) << task;
    }
}

TEST(HandedCallTest, AMutableCallKeepsItsOwnStateAsItRuns)
{
    int counted = 0;
    QFuture<int> future = QtConcurrent::run(HandedCall([calls = 0, &counted]() mutable {
        ++calls;
        counted = calls + 41;
        return calls;
    }));
    EXPECT_EQ(future.result(), 1);
    EXPECT_EQ(counted, 42);
}

// A map's function reads the items and the object that starts it, as a label sheet's pictures are read.
TEST(HandedCallTest, AMapReadsItsItemsAndTheObjectThatStartedIt)
{
    struct Sheet {
        int turn = 0;
        QList<QString> labels;
    };
    for (int round = 0; round < 20; ++round) {
        Sheet sheet;
        sheet.turn = round;
        for (int label = 0; label < 30; ++label)
            sheet.labels.append(QStringLiteral("label %1").arg(label));
        const QList<QString> read =
            QtConcurrent::blockingMapped(sheet.labels, HandedCall([&sheet](const QString& label) {
                                             return label + QStringLiteral(" turned %1").arg(sheet.turn);
                                         }));
        ASSERT_EQ(read.size(), 30);
        EXPECT_EQ(read.first(), QStringLiteral("label 0 turned %1").arg(round));
        EXPECT_EQ(read.last(), QStringLiteral("label 29 turned %1").arg(round));

        std::vector<int> written(50, round);
        QtConcurrent::blockingMap(written, HandedCall([&sheet](int& value) { value += sheet.turn; }));
        EXPECT_EQ(written.front(), 2 * round);
        EXPECT_EQ(written.back(), 2 * round);
    }
}

} // namespace
