/*
 * Runs one action from a menu, the canvas, the inspector or a window on a newly built page, and
 * checks what it saves, undoes and redoes against its row. The page's graphics get names when it
 * is prepared, and rows, preparations and click points refer to them by these names. A check
 * compares the saved page text at four moments: before, after, undone and redone. The fixture's
 * document, selection and undo stack are used again by later rows, so a run starts by rebuilding
 * the page and emptying the stack. The free functions at the end bring the page into the state an
 * action needs, or make a change in a window.
 */
#include "EveryActionUndoSupport.h"

#include "app/menus/MenuStepNames.h"
#include "canvas/commands/CellCopy.h"
#include "document/core/DocumentUndoManager.h"
#include "model/SKTImage.h"
#include "model/SKTLine.h"
#include "model/SKTTable.h"
#include "model/SKTText.h"
#include "model/text/TextStorage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace EveryActionUndo {

namespace {

// Keeps what stands before the first " (" of the description: "A (B)" gives "A".
QString rowName(const Row& row)
{
    return EnabledAction{row.menu, QString::fromLatin1(row.action), {}}.describe().section(
        QStringLiteral(" ("), 0, 0);
}

// Delivers what the last step posted, then handles the events pending, so that what is read next
// includes the work the step put off.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Time stamps the page text carries change with every save; they are masked before comparing.
QString withoutTimeStamps(QString text)
{
    // Day and time may be joined by a space or a T. What follows the seconds, such as a fraction
    // or a zone, stays in the text and is still compared.
    static const QRegularExpression stamp(QStringLiteral(R"(\d{4}-\d{2}-\d{2}[ T]\d{2}:\d{2}:\d{2})"));
    return text.replace(stamp, QStringLiteral("<time>"));
}

using Properties = QHash<const SKTGraphic*, GraphicPropertyDictionary>;

// A graphic's dictionary, with what its table cells hold: they change in place, unseen by the list of them.
GraphicPropertyDictionary propertiesOf(SKTGraphic& graphic)
{
    GraphicPropertyDictionary properties = graphic.properties();
    if (const auto* table = qobject_cast<const SKTTable*>(&graphic)) {
        QVariantList cells;
        for (const std::shared_ptr<myTextView>& cell : table->cellHelperArray()) {
            // Null cells are left out, so the list holds the records of the cells present and not
            // their positions in the array.
            if (cell)
                cells << QVariant(CellCopy(cell).values());
        }
        properties.insert(QStringLiteral("cell records"), cells);
    }
    return properties;
}

// Keyed by address, so the graphics have to be kept alive by a list for as long as the result is
// used.
Properties propertiesOf(const GraphicList& graphics)
{
    Properties result;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics)
        result.insert(graphic.get(), propertiesOf(*graphic));
    return result;
}

// Sets of addresses: two graphics with equal contents stay distinct, and a graphic changed in
// place stays the same one.
QSet<const SKTGraphic*> identities(const GraphicList& graphics)
{
    QSet<const SKTGraphic*> result;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics)
        result.insert(graphic.get());
    return result;
}

QString firstDifference(const QString& a, const QString& b)
{
    return PageFixpoint::firstDifferingLine(a.toUtf8(), b.toUtf8());
}

// Goes through submenus in depth. Despite the name it hands over disabled and hidden items too,
// and the callers test for these. An item that opens a submenu is not handed over itself.
void collectEnabled(const QMenu& menu, const std::function<void(QAction*)>& take)
{
    for (QAction* item : menu.actions()) {
        if (item->isSeparator())
            continue;
        if (QMenu* submenu = item->menu())
            collectEnabled(*submenu, take);
        else
            take(item);
    }
}

// Indexed by the value of Menu, so the order has to follow that enum. Window, Inspector and Canvas
// rows take other paths in run and never look a name up here.
const char* const kAppMenus[] = {"", "editMenu", "formatMenu", "insertMenu"};

// A control of a window on screen, by the names of both.
template <class T> T* control(const char* window, const char* name)
{
    // Hidden windows are passed over, so a window of the same name that was closed but not deleted
    // yet is not taken. When nothing is found the failure is recorded and null returned, which the
    // callers check.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->objectName() == QLatin1String(window)) {
            if (T* found = top->findChild<T*>(QLatin1String(name)))
                return found;
        }
    }
    ADD_FAILURE() << "no " << name << " in " << window;
    return nullptr;
}

void choose(QComboBox& popUp, int index)
{
    // Setting the index does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand for slots connected to it.
    popUp.setCurrentIndex(index);
    Q_EMIT popUp.activated(index);
}

void typeInto(QLineEdit& field, const QString& text)
{
    // With the old text selected, the first key replaces it. Keys are sent instead of calling
    // setText because setText does not emit textEdited.
    field.setFocus();
    field.selectAll();
    QTest::keyClicks(&field, text);
}

} // namespace

// ---- The prepared page

void Fixture::preparePage()
{
    DocumentUndoManager& undo = document.undoManager();
    // Rebuilding the page is not recorded. Registration comes back on before the form fields are
    // added, and what they record is dropped at the end.
    undo.disableUndoRegistration();
    // Cleared before the graphics go, so the selection does not hold on to removed ones.
    m_selection->setSelectedGraphics({});
    while (!document.graphics().isEmpty())
        document.removeGraphicAtIndex(0);
    EveryKindPage::addEveryKind(document);
    GraphicList page = document.graphics();
    // Names are given by position, so they have to stand in the order in which addEveryKind adds
    // its graphics, and it has to add at least eight.
    const char* const names[] = {"text",  "picture", "line",      "snippet",
                                 "table", "gallery", "slideshow", "section"};
    m_named.clear();
    for (int i = 0; i < 8; ++i)
        m_named.insert(QString::fromLatin1(names[i]), page.at(i));
    auto second = PageObjects::textBox(QStringLiteral("Second text"), QRectF(300, 200, 150, 40));
    EveryKindPage::placeAlone(*second);
    auto table = EveryKindPage::tableWithPicture();
    table->setBounds(QRectF(40, 280, 190, 95));
    // Both go in after the last graphic: on a page of 8 they get the indexes 8 and 9.
    document.insertGraphics({second, table}, {int(page.size()), int(page.size()) + 1});
    m_named.insert(QStringLiteral("text2"), second);
    m_named.insert(QStringLiteral("table2"), table);
    undo.enableUndoRegistration();

    // Form fields as the canvas makes them, below the section.
    const int before = int(document.graphics().size());
    m_view->addTextField_drag(QPointF(40, 850));
    m_view->addMultipleChoice_drag(QPointF(300, 850));
    m_view->addCheckboxes_drag(QPointF(560, 850));
    m_view->addEmailTextField_drag(QPointF(40, 1000));
    settle();
    for (qsizetype i = 0; i < document.graphics().size(); ++i) {
        const std::shared_ptr<SKTGraphic> g = document.graphics().at(i);
        // The list taken before the later additions, together with the two graphics inserted by
        // hand, is passed over; what is left came from the four form field calls.
        if (identities(page).contains(g.get()) || g == second || g == table)
            continue;
        const QString type = g->formType();
        // The email field is the one the reply-to mark takes.
        if (type == u"text")
            m_named.insert(g->formOptionTag() == -11 ? QStringLiteral("email") : QStringLiteral("field"), g);
        // Radio buttons give "choices" and checkboxes give "boxes"; another type gives null and is
        // skipped. Once a kind has its name, further controls of that kind are not looked at.
        const char* kind = type == u"radio" ? "choices" : type == u"checkbox" ? "boxes" : nullptr;
        // The field's label is what the option commands take.
        if (kind && !m_named.contains(QString::fromLatin1(kind))) {
            // The control and its label are matched by their form tag. Should several labels share
            // the tag, the last one keeps the name, since insert replaces the earlier entry.
            for (const std::shared_ptr<SKTGraphic>& label : document.graphics()) {
                if (label->formTag() == g->formTag() && label->formType() == u"textLabel")
                    m_named.insert(QString::fromLatin1(kind), label);
            }
        }
    }
    EXPECT_GT(document.graphics().size(), before);
    for (const std::shared_ptr<SKTGraphic>& graphic : document.graphics())
        graphic->setSelectable(true);
    m_selection->setSelectedGraphics({});
    // Pending work is finished before the stack is emptied, so a step it records late is dropped
    // as well.
    settle();
    undo.removeAllActions();
}

// Takes names parted by commas and selects them in that order; an empty string clears the
// selection. An unknown name fails the test, but the others are still selected.
void Fixture::selectNamed(const QString& names)
{
    GraphicList graphics;
    for (const QString& name : names.split(u',', Qt::SkipEmptyParts)) {
        const std::shared_ptr<SKTGraphic> graphic = m_named.value(name);
        EXPECT_TRUE(graphic) << name.toStdString();
        if (graphic)
            graphics << graphic;
    }
    m_selection->setSelectedGraphics(graphics);
    settle();
}

QString Fixture::savedPage()
{
    return withoutTimeStamps(document.generateSourceCode(QStringLiteral("home"), 0));
}

// ---- Finding and running actions

QAction* Fixture::appItem(Menu menu, const QString& action)
{
    // Should the menu hold the action more than once, the last item wins, because the callback
    // overwrites what it found. The item is validated before it is returned, so its enabled state
    // fits the present selection.
    QMenu* holder = m_menu.menu(QString::fromLatin1(kAppMenus[int(menu)]));
    QAction* found = nullptr;
    if (holder)
        collectEnabled(*holder, [&](QAction* item) {
            if (MainMenu::actionName(item) == action)
                found = item;
        });
    if (found)
        ResponderChain::validateItem(chain(), found);
    return found;
}

// Canvas items are found by object name, not by the action name the app menus use, in the menu
// made for this point. Null stands for no menu as well as for no such item.
QAction* Fixture::canvasItem(const QString& action, const QPointF& at)
{
    QMenu* menu = m_view->menuForEvent(at);
    return menu ? menu->findChild<QAction*>(action) : nullptr;
}

// A row's own point comes first, but (0, 0) counts as not given. Otherwise it is the middle of the
// first graphic named: "table2,text" with table2 at (40, 280), 190 by 95, gives (135, 327.5). With
// no graphic it is the fixed point.
QPointF Fixture::clickPoint(const Row& row) const
{
    if (!row.at.isNull())
        return row.at;
    const QString first = QString::fromLatin1(row.select).section(u',', 0, 0);
    const std::shared_ptr<SKTGraphic> graphic = m_named.value(first);
    return graphic ? graphic->bounds().center() : QPointF(700, 300);
}

void Fixture::openFromCanvasMenu(const QString& action)
{
    const GraphicList selected = m_selection->selectedGraphics();
    QAction* item = canvasItem(action, selected.isEmpty() ? QPointF() : selected.first()->bounds().center());
    // A failed ASSERT leaves this function only. The caller goes on, and its own lookup of the
    // window's controls then fails too.
    ASSERT_TRUE(item && item->isVisible() && item->isEnabled()) << action.toStdString();
    item->trigger();
    settle();
}

// An empty result means the action was carried out; any other text says why it was not. A window
// row returns empty whatever its drive function did, so its failures show as recorded failures or
// in the page comparison.
QString Fixture::run(const Row& row)
{
    if (row.menu == Menu::Window) {
        row.drive(*this);
        return {};
    }
    const QString action = QString::fromLatin1(row.action);
    if (row.menu == Menu::Inspector) {
        if (m_proxy->typeOfKey(action).isValid() == false)
            return QStringLiteral("no inspector key");
        m_proxy->setValueForKey(action, row.value);
        return {};
    }
    QAction* item =
        row.menu == Menu::Canvas ? canvasItem(action, clickPoint(row)) : appItem(row.menu, action);
    if (!item)
        return QStringLiteral("no item");
    if (!item->isVisible() || !item->isEnabled())
        return QStringLiteral("not enabled");
    // A canvas item is triggered as a click would do it. An app menu item is sent along the
    // responder chain instead, and false means that no responder took it.
    if (row.menu == Menu::Canvas)
        item->trigger();
    else if (!MenuStepNames::send(chain(), *item, &document.undoManager()))
        return QStringLiteral("nothing takes it");
    return {};
}

// Lists what is offered for each selection without triggering anything, which is why one prepared
// page serves for all of them.
QList<EnabledAction> Fixture::enabledActions()
{
    preparePage();
    const QStringList selections = {QString(),
                                    "text",
                                    "text2",
                                    "picture",
                                    "line",
                                    "snippet",
                                    "table",
                                    "gallery",
                                    "slideshow",
                                    "section",
                                    "field",
                                    "choices",
                                    "boxes",
                                    "text,picture",
                                    "text,text2",
                                    "table,table2",
                                    "text,picture,text2",
                                    "text,line"};
    QList<EnabledAction> found;
    for (const QString& names : selections) {
        selectNamed(names);
        for (Menu menu : {Menu::Edit, Menu::Format, Menu::AddNew}) {
            QMenu* holder = m_menu.menu(QString::fromLatin1(kAppMenus[int(menu)]));
            collectEnabled(*holder, [&](QAction* item) {
                const QString action = MainMenu::actionName(item);
                if (action.isEmpty())
                    return;
                // Enabled and visible depend on the selection just made, so the item is validated
                // again before they are read.
                ResponderChain::validateItem(chain(), item);
                if (item->isEnabled() && item->isVisible())
                    found.append({menu, action, names});
            });
        }
        QList<QPointF> points = {names.isEmpty()
                                     ? QPointF(700, 300)
                                     : m_named.value(names.section(u',', 0, 0))->bounds().center()};
        // The canvas menu is made for a point, so the table and the gallery are clicked at further
        // spots as well. An item offered at several spots is listed once for each.
        if (names == u"table")
            points << QPointF(60, 430) << QPointF(180, 500);
        if (names == u"gallery")
            points << QPointF(340, 450) << QPointF(440, 450);
        for (const QPointF& at : points) {
            QMenu* menu = m_view->menuForEvent(at);
            collectEnabled(*menu, [&](QAction* item) {
                if (item->isEnabled() && item->isVisible() && !item->objectName().isEmpty())
                    found.append({Menu::Canvas, item->objectName(), names});
            });
        }
    }
    return found;
}

// ---- Checking one action

QStringList Fixture::problems(const Row& row)
{
    preparePage();
    if (row.prepare)
        row.prepare(*this);
    // A preparation may record steps and change the selection, so the stack is emptied and the
    // row's selection made after it. The steps counted below are then the action's own.
    document.undoManager().removeAllActions();
    selectNamed(QString::fromLatin1(row.select));
    const GraphicList selected = m_selection->selectedGraphics();
    // This list also keeps removed graphics alive, so their addresses, which serve as keys below,
    // cannot be taken over by new graphics.
    const GraphicList pageBefore = document.graphics();
    const QString a = savedPage();
    const Properties propertiesBefore = propertiesOf(pageBefore);

    QStringList found;
    const QString notRun = run(row);
    settle();
    // The other checks would mean nothing for an action that did not run, so the reason is
    // returned alone.
    if (!notRun.isEmpty())
        return {notRun};
    const QString b = savedPage();
    const QUndoStack& stack = *document.undoManager().stack();

    // A row without an undo name has to leave the saved page as it was and record no step; the
    // undo and redo checks do not apply to it.
    if (!row.undoName) {
        if (b != a)
            found << QStringLiteral("changed the page: ") + firstDifference(a, b);
        if (stack.count() != 0)
            found << QStringLiteral("recorded \"%1\"").arg(stack.undoText());
        return found;
    }
    const QString key = QString::fromLatin1(row.action);
    // Read back after the run instead of taken from the row, so undo and redo are compared with
    // what the key really returns.
    const QVariant written = row.menu == Menu::Inspector ? m_proxy->valueForKey(key).value : QVariant();
    // The change of an unsaved row must not show in the page text. Its undo and redo are therefore
    // also judged by the value read from the inspector.
    if (row.unsaved && b != a)
        found << QStringLiteral("changed the page, though listed as unsaved");
    if (!row.unsaved && b == a)
        found << QStringLiteral("changed nothing the page saves");
    if (stack.count() != 1)
        found << QStringLiteral("%1 undo steps").arg(stack.count());
    if (stack.undoText() != QLatin1String(row.undoName))
        found << QStringLiteral("named \"%1\"").arg(stack.undoText());

    // Nothing but what the action touched changed.
    const GraphicList pageAfter = document.graphics();
    // Starts with the graphics that are gone and gains those whose properties differ. With A, B, C
    // before and A, C, D after, A being changed, it ends as A and B; the new D is not in it.
    QSet<const SKTGraphic*> changedOrRemoved = identities(pageBefore) - identities(pageAfter);
    for (const std::shared_ptr<SKTGraphic>& graphic : pageAfter) {
        const auto it = propertiesBefore.constFind(graphic.get());
        if (it != propertiesBefore.constEnd() && *it != propertiesOf(*graphic))
            changedOrRemoved.insert(graphic.get());
    }

    // Selected before or after the action both count, since an action may move the selection to
    // other graphics.
    const QSet<const SKTGraphic*> touched =
        identities(selected) + identities(m_selection->selectedGraphics());
    for (const std::shared_ptr<SKTGraphic>& graphic : pageAfter) {
        const auto it = propertiesBefore.constFind(graphic.get());
        if (it != propertiesBefore.constEnd() && !touched.contains(graphic.get()) &&
            *it != propertiesOf(*graphic))
            found << QStringLiteral("changed an untouched graphic:\n") +
                         PageFixpoint::differences(*it, propertiesOf(*graphic));
    }
    // Without a recorded step there is nothing to undo, and the missing step has been noted above
    // already.
    if (stack.count() == 0)
        return found;

    // Emptied so that a selection found after the undo was made by the undo and is not left over
    // from the action.
    m_selection->setSelectedGraphics({});
    m_view->undo();
    settle();
    const QString undone = savedPage();
    if (row.unsaved && m_proxy->valueForKey(key).value == written)
        found << QStringLiteral("undo kept the written value");
    if (undone != a)
        found << QStringLiteral("undo left the page changed: ") + firstDifference(a, undone);
    // An action that added nothing is undone with what it changed or removed selected.
    const bool added = !(identities(pageAfter) - identities(pageBefore)).isEmpty();
    if (!added && !changedOrRemoved.isEmpty() &&
        identities(m_selection->selectedGraphics()) != changedOrRemoved)
        found << QStringLiteral("undo did not reselect what the action touched");
    // Runs on the undone page, so the result has to equal the page right after the action and not
    // the starting page.
    m_view->redo();
    settle();
    const QString redone = savedPage();
    if (row.unsaved && m_proxy->valueForKey(key).value != written)
        found << QStringLiteral("redo did not write the value again");
    if (redone != b)
        found << QStringLiteral("redo gave another page: ") + firstDifference(b, redone);
    return found;
}

void Fixture::check(const Row& row)
{
    const QString name = rowName(row);
    const QStringList found = problems(row);
    // Windows and popovers the action opened go before the next row.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The fixture's own window stays, as later rows need it, and popups such as menus are left
        // alone.
        if (widget != m_window.get() && widget->isVisible() && widget->windowType() != Qt::Popup)
            widget->close();
    }
    settle();
    EXPECT_TRUE(found.isEmpty()) << name.toStdString() << ": " << found.join(u'\n').toStdString();
}

// ---- Preparations

void choosePicture(Fixture& f)
{
    f.choosePictureInPanel();
}

// The flag belongs to the product's profile and not to the page, so it is not among the things
// preparePage rebuilds.
void snippetFormatting(Fixture&)
{
    DataCentre::mutableProfile().snippetFormattingEnabled = true;
}

void snippetFormatted(Fixture& f)
{
    snippetFormatting(f);
    f.named(QStringLiteral("snippet"))->setSnippetFormatFlag(1);
}

void sizedSnippet(Fixture& f)
{
    auto snippet = std::dynamic_pointer_cast<SKTText>(f.named(QStringLiteral("snippet")));
    snippet->contents().setString(QStringLiteral("<iframe width=100 height=50></iframe>"));
}

// The second text box over the picture, behind it.
void overlapping(Fixture& f)
{
    f.named(QStringLiteral("text2"))->setBounds(QRectF(330, 40, 100, 40));
}

// The shared group number is what ties the two together; both have to get the same one.
void grouped(Fixture& f)
{
    f.named(QStringLiteral("text"))->setGroupNumber(-90);
    f.named(QStringLiteral("picture"))->setGroupNumber(-90);
}

void groupedWithPicture(Fixture& f)
{
    grouped(f);
}

void locked(Fixture& f)
{
    f.named(QStringLiteral("text"))->setMoveLock(1);
    f.named(QStringLiteral("picture"))->setMoveLock(1);
}

void scrollLocked(Fixture& f)
{
    f.named(QStringLiteral("text"))->setScrollFlag(1);
}

void matchingScreen(Fixture& f)
{
    scrollLocked(f);
    f.named(QStringLiteral("text"))->setMatchScreenFlag(true);
}

void stretched(Fixture& f)
{
    f.named(QStringLiteral("picture"))->setBounds(QRectF(320, 30, 150, 100));
}

void tableOfContents(Fixture& f)
{
    std::dynamic_pointer_cast<SKTTable>(f.named(QStringLiteral("table")))
        ->setGridType(QStringLiteral("TableOfContents"));
}

// The gallery's two pictures one above the other.
void galleryOfTwoRows(Fixture& f)
{
    auto gallery = std::dynamic_pointer_cast<SKTGalleryGrid>(f.named(QStringLiteral("gallery")));
    const TransformViewList pictures = gallery->imageArray();
    // Spots count from 0, so the second picture goes to the second row of the first column. The
    // grid is then made one column by two rows to match, and the pictures are handed back last,
    // once spots and grid agree.
    pictures.at(1)->setRowSpot(1);
    pictures.at(1)->setColumnSpot(0);
    gallery->setNumOfColumns(1);
    gallery->setNumOfRows(2);
    gallery->setImageArray(pictures);
}

void branching(Fixture&)
{
    DataCentre::mutableProfile().allowAddBranch = true;
}

// The first text box a zoom bubble over the picture, in front of it.
void bubbleOverPicture(Fixture& f)
{
    auto box = std::dynamic_pointer_cast<SKTText>(f.named(QStringLiteral("text")));
    box->setBounds(QRectF(340, 50, 40, 30));
    box->setZoomBubbleFlag(1);
}

void copied(Fixture& f)
{
    // The line stays selected after this; problems makes the row's own selection afterwards.
    f.selectNamed(QStringLiteral("line"));
    f.view().copy();
}

void enlarging(Fixture& f)
{
    f.named(QStringLiteral("picture"))->setImageEnlargeFlag(1);
}

void tableBackground(Fixture& f)
{
    auto table = std::dynamic_pointer_cast<SKTTable>(f.named(QStringLiteral("table")));
    table->setTableBackgroundImage(PageObjects::cellPicture(0, 0));
}

void mandatory(Fixture& f)
{
    f.named(QStringLiteral("field"))->setFormRequiredFlag(1);
}

void noArrows(Fixture& f)
{
    auto line = std::dynamic_pointer_cast<SKTLine>(f.named(QStringLiteral("line")));
    line->setDrawBeginArrow(false);
    line->setDrawEndArrow(false);
}

void layerIndexed(Fixture& f)
{
    f.named(QStringLiteral("picture"))->setManualLayerIndex(5);
}

void styleCopiedFromText(Fixture& f)
{
    f.named(QStringLiteral("text"))->setFontSize(30);
    f.named(QStringLiteral("text"))->setBorderWidth(3);
    f.selectNamed(QStringLiteral("text"));
    // Called by name through the meta-object. In the same thread it runs at once, so the copy is
    // done before problems changes the selection.
    QMetaObject::invokeMethod(&f.view(), "grabCopyStyle");
}

// The first table's cells styled as the inspector styles them, and its style copied.
void styleCopiedFromTable(Fixture& f)
{
    auto table = std::dynamic_pointer_cast<SKTTable>(f.named(QStringLiteral("table")));
    table->setFontFamily(QStringLiteral("Georgia"));
    table->setFontSize(22);
    table->setFontAlignment(1);
    // Each colour is given twice, as a QColor and as a hex string, and the two have to agree:
    // FFEE00 is red 255, green 238, blue 0.
    table->setFontColor(QColor(0x00, 0x00, 0xFF));
    table->setTextHexColorString(QStringLiteral("0000FF"));
    table->setBackgroundHexColorString(QStringLiteral("FFEE00"));
    table->setFillColor(QColor(0xFF, 0xEE, 0x00));
    table->setLineSpacing(1.5f);
    // The update calls follow after all the values are set, so none of them runs on an old value.
    table->updateFontFamily();
    table->updateFontSize();
    table->updateTextAlignment();
    table->updateTextColor();
    table->updateBackgroundColor();
    table->updateLineSpacing();
    f.selectNamed(QStringLiteral("table"));
    QMetaObject::invokeMethod(&f.view(), "grabCopyStyle");
}

// ---- Changes made in windows

void typeColumnWidth(Fixture& f)
{
    // Set before the window opens, so that it is already on while the window is being built.
    DataCentre::mutableProfile().sameWidthTableColumns = true;
    f.openFromCanvasMenu(QStringLiteral("configureTableGrid"));
    if (auto* columns = control<QComboBox>("TableGridWindowController", "columnWidthPopUpButton"))
        choose(*columns, 1);
    if (auto* width = control<QLineEdit>("TableGridWindowController", "widthTextField"))
        typeInto(*width, QStringLiteral("75"));
}

// The menu never offers the section grid window; it opens on the section the canvas holds as its table.
void saveSectionGrid(Fixture& f)
{
    f.view().workingState().selectedTable = f.named(QStringLiteral("section"));
    f.view().configureSectionWindowController();
    if (auto* large = control<QComboBox>("SectionEditorWindowController", "largePopUpButton"))
        choose(*large, 2);
    if (auto* save = control<QPushButton>("SectionEditorWindowController", "saveButton"))
        save->click();
}

void linkSlideInEditor(Fixture& f)
{
    f.openFromCanvasMenu(QStringLiteral("editSlideshow"));
    auto* menu = control<QMenu>("SlideShowWindow", "slideshowMenu");
    if (!menu)
        return;
    menu->findChild<QAction*>(QStringLiteral("linkCurrentSlide"))->trigger();
    auto* link = control<QLineEdit>("SlideShowWindow", "linkTextbox");
    auto* save = control<QPushButton>("SlideShowWindow", "saveLinkButton");
    // Both controls are looked up before either is used, so when one is missing no link is typed
    // without being saved.
    if (link && save) {
        link->setText(QStringLiteral("http://example.org/slide"));
        save->click();
    }
}

void replaceSlideInEditor(Fixture& f)
{
    f.openFromCanvasMenu(QStringLiteral("editSlideshow"));
    // The panel's answer is arranged first, because the panel is asked while the trigger below is
    // still running.
    f.choosePictureInPanel();
    if (auto* menu = control<QMenu>("SlideShowWindow", "slideshowMenu"))
        menu->findChild<QAction*>(QStringLiteral("replaceCurrentSlide"))->trigger();
}

} // namespace EveryActionUndo
