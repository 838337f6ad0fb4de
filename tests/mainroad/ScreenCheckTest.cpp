#include "support/VelkTest.h"

#include "platform/Bundle.h"
#include "platform/Format.h"
#include "profile/DataCentre.h"
#include "profile/ProductSelection.h"
#include "support/ProcessFigures.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

// The real program started on a real X server (Xvfb) with a page document: its document window must reach
// the screen with the page drawn on its canvas, and, framed by a window manager (openbox) on a laptop's
// screen or a double-density one at scale 2, lie whole on it with its frame.

namespace {

// An X server of its own on a free display, of the size given ("WIDTHxHEIGHTxDEPTH"), with a window
// manager when asked for; stopped when it goes.
class VirtualScreen {
public:
    explicit VirtualScreen(const QString& size = QStringLiteral("1600x1000x24"))
    {
        m_server.setProgram(QStringLiteral("Xvfb"));
        // The server picks a free display and writes its number on the descriptor given. It must not reset
        // when its last client leaves: the screen grabs come and go, and a reset closes every connection
        // being made at that moment, the program's own among them.
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), size, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                               QStringLiteral("-noreset")});
        m_server.start();
        if (!m_server.waitForStarted(10000))
            return;
        QElapsedTimer clock;
        clock.start();
        while (!m_server.canReadLine() && clock.elapsed() < 15000 && m_server.state() == QProcess::Running)
            m_server.waitForReadyRead(500);
        bool number = false;
        const int display = m_server.readLine().trimmed().toInt(&number);
        if (number)
            m_display = QStringLiteral(":%1").arg(display);
    }
    ~VirtualScreen()
    {
        if (m_manager.state() != QProcess::NotRunning) {
            m_manager.terminate();
            if (!m_manager.waitForFinished(5000))
                m_manager.kill();
            m_manager.waitForFinished();
        }
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished();
    }
    // Empty when the server did not start.
    QString display() const { return m_display; }

    // Starts openbox on the screen; answers whether it manages it (it names itself and the screen's area
    // left to windows on the root window).
    bool startWindowManager()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        m_manager.setProcessEnvironment(environment);
        m_manager.start(QStringLiteral("openbox"), {});
        if (!m_manager.waitForStarted(10000))
            return false;
        return QTest::qWaitFor(
            [this] {
                return x11({QStringLiteral("xprop"), QStringLiteral("-root"),
                            QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                           .contains(QLatin1String("window id")) &&
                       x11({QStringLiteral("xprop"), QStringLiteral("-root"),
                            QStringLiteral("_NET_WORKAREA")})
                           .contains(u'=');
            },
            15000);
    }

    // What the X tool prints of this screen.
    QString x11(const QStringList& command) const
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        tool.setProcessEnvironment(environment);
        tool.start(command.first(), command.mid(1));
        tool.waitForFinished(10000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }

private:
    QProcess m_server;
    QProcess m_manager;
    QString m_display;
};

struct ScreenStats {
    int colors = 0;
    QRect windows;
    bool canvasUniform = true;
};

// The colours of the screen, the area its windows cover (everything not of the empty screen's colour) and
// whether the middle of that area, where the canvas lies, shows a single colour.
ScreenStats statsOf(const QImage& screen)
{
    ScreenStats stats;
    if (screen.isNull())
        return stats;
    const QRgb empty = screen.pixel(screen.width() - 1, screen.height() - 1);
    QSet<QRgb> colors;
    int left = screen.width(), top = screen.height(), right = -1, bottom = -1;
    for (int y = 0; y < screen.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            colors.insert(line[x]);
            if (line[x] != empty) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    stats.colors = int(colors.size());
    if (right < 0)
        return stats;
    stats.windows = QRect(QPoint(left, top), QPoint(right, bottom));
    const QRect middle(stats.windows.x() + stats.windows.width() / 3,
                       stats.windows.y() + stats.windows.height() / 3, stats.windows.width() / 3,
                       stats.windows.height() / 3);
    const QRgb first = screen.pixel(middle.topLeft());
    for (int y = middle.top(); y <= middle.bottom() && stats.canvasUniform; ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            if (screen.pixel(x, y) != first) {
                stats.canvasUniform = false;
                break;
            }
        }
    }
    return stats;
}

// A document window on the screen with its page drawn on the canvas.
bool shownIn(const ScreenStats& stats)
{
    return stats.colors > 16 && !stats.canvasUniform && stats.windows.width() > 600;
}

class ScreenCheckTest : public VelkTest {
protected:
    // The program's environment on the screen: its settings and work folders in the test's home.
    QProcessEnvironment programEnvironment(const VirtualScreen& screen) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), screen.display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("VELK_BUILD_DIR"), QStringLiteral(VELK_BUILD_DIR));
        environment.insert(QStringLiteral("HOME"), homePath());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           pathInHome(QStringLiteral("config/x")).chopped(2));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        // The test machine has no session bus. Without an address, the D-Bus library of the platform plugin
        // starts one by forking the program, and the forked copy of a sanitized program can hang for good in
        // the sanitizer's allocator before it gets as far as starting anything, holding up the program that
        // waits for it. An address that leads nowhere is answered at once.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + pathInHome(QStringLiteral("no-session-bus")));
        return environment;
    }
};

TEST_F(ScreenCheckTest, TheDocumentWindowReachesARealScreenWithItsPageDrawn)
{
    VirtualScreen screen;
    if (screen.display().isEmpty())
        GTEST_SKIP() << "the X server (Xvfb) could not be started";

    const QString page = pathInHome(QStringLiteral("Site/Consulting.velkpage"));
    ASSERT_TRUE(QFile::copy(QDir(Bundle::defaultResourcesPath())
                                .filePath(QStringLiteral("templates/business/Consulting.velkpage")),
                            page));
    const QProcessEnvironment environment = programEnvironment(screen);
    QProcess velk;
    velk.setProcessEnvironment(environment);
    velk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    velk.start(QStringLiteral(VELK_SOURCE_DIR "/scripts/run"),
               {QStringLiteral("--product"), QStringLiteral("HTML Velk Pro"), page});
    ASSERT_TRUE(velk.waitForStarted(10000));

    QProcessEnvironment grabbing = environment;
    const QString shot = pathInHome(QStringLiteral("screen.png"));
    ScreenStats stats;
    QElapsedTimer clock;
    clock.start();
    // The window is up once the screen holds it with the page drawn on its canvas.
    while (clock.elapsed() < 120000 && velk.state() == QProcess::Running) {
        QProcess grab;
        grab.setProcessEnvironment(grabbing);
        grab.start(QStringLiteral(VELK_SCREEN_GRAB), {shot});
        ASSERT_TRUE(grab.waitForFinished(30000));
        ASSERT_TRUE(grab.exitStatus() == QProcess::NormalExit && grab.exitCode() == 0)
            << grab.readAllStandardError().toStdString();
        stats = statsOf(QImage(shot));
        if (shownIn(stats))
            break;
        QTest::qWait(500);
    }
    const bool running = velk.state() == QProcess::Running;
    const bool shown = shownIn(stats);
    const QString stillRunning =
        running && !shown ? ProcessFigures::processTree(velk.processId()) : QString();
    velk.terminate();
    if (!velk.waitForFinished(10000)) {
        velk.kill();
        velk.waitForFinished();
    }
    ASSERT_TRUE(running) << "velk ended early: " << velk.readAllStandardOutput().toStdString();
    EXPECT_TRUE(shown) << "what was running when the wait ended:\n" << stillRunning.toStdString();
    EXPECT_GT(stats.colors, 16) << "a blank screen";
    EXPECT_GT(stats.windows.width(), 600) << "no document window on the screen";
    EXPECT_FALSE(stats.canvasUniform) << "the canvas shows nothing of the page";
}

// The numbers an X tool prints on the line of the label, after it.
QList<int> numbersAfter(const QString& output, const QString& label)
{
    const qsizetype at = output.indexOf(label);
    if (at < 0)
        return {};
    const QString line = output.mid(at + label.size()).section(u'\n', 0, 0);
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    QList<int> numbers;
    for (const QRegularExpressionMatch& match : number.globalMatch(line))
        numbers << match.captured().toInt();
    return numbers;
}

// The frames of the windows the window manager shows, in the screen's pixels: each window with the frame
// the window manager put around it.
QList<QRect> shownFrames(const VirtualScreen& screen)
{
    QList<QRect> frames;
    static const QRegularExpression windowId(QStringLiteral("0x[0-9a-f]+"));
    const QString clients =
        screen.x11({QStringLiteral("xprop"), QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    for (const QRegularExpressionMatch& id : windowId.globalMatch(clients)) {
        const QString info = screen.x11({QStringLiteral("xwininfo"), QStringLiteral("-id"), id.captured()});
        if (!info.contains(QLatin1String("IsViewable")))
            continue;
        const QList<int> edges =
            numbersAfter(screen.x11({QStringLiteral("xprop"), QStringLiteral("-id"), id.captured(),
                                     QStringLiteral("_NET_FRAME_EXTENTS")}),
                         QStringLiteral("="));
        const int left = edges.value(0), right = edges.value(1), top = edges.value(2),
                  bottom = edges.value(3);
        const QRect inside(numbersAfter(info, QStringLiteral("Absolute upper-left X:")).value(0),
                           numbersAfter(info, QStringLiteral("Absolute upper-left Y:")).value(0),
                           numbersAfter(info, QStringLiteral("Width:")).value(0),
                           numbersAfter(info, QStringLiteral("Height:")).value(0));
        frames << inside.adjusted(-left, -top, right, bottom);
    }
    return frames;
}

// The screen's area the window manager leaves to windows.
QRect workArea(const VirtualScreen& screen)
{
    const QList<int> area = numbersAfter(
        screen.x11({QStringLiteral("xprop"), QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}),
        QStringLiteral("="));
    return QRect(area.value(0), area.value(1), area.value(2), area.value(3));
}

// A page document of the product, from its templates, copied into the folder.
QString pageOfProduct(const QString& product, const QString& folder)
{
    const QString name = Bundle::main().infoValue(QStringLiteral("CFBundleDisplayName"));
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), product);
    DataCentre::resetProfile();
    DataCentre::runAppSpecificSetups();
    const ProductProfile& profile = DataCentre::profile();
    QStringList pages;
    QDirIterator templates(QDir(Bundle::defaultResourcesPath()).filePath(profile.templateFolder),
                           {QStringLiteral("*.") + profile.documentExtension}, QDir::Files,
                           QDirIterator::Subdirectories);
    while (templates.hasNext())
        pages << templates.next();
    Bundle::main().setInfoValue(QStringLiteral("CFBundleDisplayName"), name);
    DataCentre::resetProfile();
    pages.sort();
    if (pages.isEmpty())
        return {};
    QDir().mkpath(folder);
    const QString page = QDir(folder).filePath(QFileInfo(pages.first()).fileName());
    return QFile::copy(pages.first(), page) ? page : QString();
}

struct SmallScreen {
    const char* name;
    const char* size;
    const char* scale;
};

// A screen goes by its name in the test's name.
void PrintTo(const SmallScreen& screen, std::ostream* out)
{
    *out << screen.name;
}

const SmallScreen kSmallScreens[] = {{"Laptop", "1366x768x24", "1"}, {"DoubleDensity", "2880x1800x24", "2"}};

// The products whose document window users found running past the bottom of such screens.
const char* const kProductsSeenCutOff[] = {"HTML Velk Pro",
                                           "Brevold Responsive Website Designer",
                                           "Quarnel Pro",
                                           "Quarnel Pro 2",
                                           "Tamble Chart Designer Pro 2",
                                           "All My Wendrils 2",
                                           "All My Wendrils Vet Edition",
                                           "Tazmir Family Tree Maker",
                                           "Blue Skellow Envelope Designer",
                                           "Blue Skellow Business Card Designer"};

class SmallScreenCheckTest : public ScreenCheckTest, public ::testing::WithParamInterface<SmallScreen> {};

TEST_P(SmallScreenCheckTest, EveryDocumentWindowOpensWholeWithItsFrame)
{
    VirtualScreen screen(QString::fromLatin1(GetParam().size));
    if (screen.display().isEmpty())
        GTEST_SKIP() << "the X server (Xvfb) could not be started";
    ASSERT_TRUE(screen.startWindowManager()) << "openbox did not start";
    const QRect area = workArea(screen);
    ASSERT_FALSE(area.isEmpty());
    QProcessEnvironment environment = programEnvironment(screen);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(GetParam().scale));

    for (const char* product : kProductsSeenCutOff) {
        SCOPED_TRACE(product);
        const QString page =
            pageOfProduct(QString::fromLatin1(product),
                          pathInHome(QStringLiteral("sites/") + QString::fromLatin1(product)));
        ASSERT_FALSE(page.isEmpty());
        QProcess velk;
        velk.setProcessEnvironment(environment);
        velk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        velk.start(QStringLiteral(VELK_BUILD_DIR "/src/app/velk"),
                   {QStringLiteral("--product"), QString::fromLatin1(product), page});
        ASSERT_TRUE(velk.waitForStarted(10000));
        // The document window is the one that covers more of the screen than the welcome window can.
        const auto documentWindowShown = [&] {
            const QList<QRect> frames = shownFrames(screen);
            return std::any_of(frames.cbegin(), frames.cend(), [&](const QRect& frame) {
                return frame.width() * 2 > area.width() && frame.height() * 2 > area.height() &&
                       frame.width() * frame.height() * 2 > area.width() * area.height();
            });
        };
        const bool shown = QTest::qWaitFor(documentWindowShown, 60000);
        // A window placed before the window manager framed it may be placed again once it is framed.
        const auto allWhole = [&] {
            const QList<QRect> frames = shownFrames(screen);
            return std::all_of(frames.cbegin(), frames.cend(),
                               [&](const QRect& frame) { return area.contains(frame); });
        };
        const bool whole = QTest::qWaitFor(allWhole, 5000);
        QStringList frames;
        for (const QRect& frame : shownFrames(screen))
            frames << Format::rect(frame);
        velk.terminate();
        if (!velk.waitForFinished(10000)) {
            velk.kill();
            velk.waitForFinished();
        }
        EXPECT_TRUE(shown) << "no document window on the screen";
        EXPECT_TRUE(whole) << "frames " << qPrintable(frames.join(QStringLiteral("; "))) << " on "
                           << qPrintable(Format::rect(area));
    }
}

INSTANTIATE_TEST_SUITE_P(SmallScreens, SmallScreenCheckTest, ::testing::ValuesIn(kSmallScreens),
                         [](const ::testing::TestParamInfo<SmallScreen>& info) { return info.param.name; });

} // namespace
